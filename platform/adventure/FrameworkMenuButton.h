#pragma once

#include <string>

#include "adventure/FrameworkMenuElement.h"

namespace adventure {

// A menu element the player clicks.
template <class E>
class FrameworkMenuButton : public FrameworkMenuElement<E> {
public:
    std::string label;
};

}  // namespace adventure
