#pragma once

#include <string>

#include "adventure/FrameworkClassTable.h"

namespace adventure {

// One element of a framework menu: a label, a graphic, a button, a saves list...
template <class E>
class FrameworkMenuElement {
public:
    using ClassTable = FrameworkClassTable<FrameworkMenuElement>;

    virtual ~FrameworkMenuElement() = default;

    std::string title;
    bool isVisible = true;

    // Visibility and contents changed; the element works out its size again.
    virtual void RecalculateSize() {}
};

}  // namespace adventure
