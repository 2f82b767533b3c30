#pragma once

// A page of an immediate-mode menu: it lays out its controls in each GUI pass while it is current.
class MenuLayout {
public:
    virtual ~MenuLayout() = default;
    virtual void Draw() = 0;
};
