#pragma once

// A component whose one number can be driven from outside (by SetValueBehaviour).
class IValueBehavior {
public:
    virtual ~IValueBehavior() = default;
    virtual void SetValue(float value) = 0;
};

namespace VTL_Episode04 {

// Episode 4's own copy: its targets are not driven by the global SetValueBehaviour.
class IValueBehavior {
public:
    virtual ~IValueBehavior() = default;
    virtual void SetValue(float value) = 0;
};

}  // namespace VTL_Episode04
