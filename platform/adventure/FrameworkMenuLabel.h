#pragma once

#include <string>

#include "adventure/FrameworkMenuElement.h"

namespace adventure {

// A menu element that shows a text.
template <class E>
class FrameworkMenuLabel : public FrameworkMenuElement<E> {
public:
    std::string label;
};

}  // namespace adventure
