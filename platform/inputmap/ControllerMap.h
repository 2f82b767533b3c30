#pragma once

#include <string>
#include <vector>

#include "inputmap/ActionElementMap.h"
#include "inputmap/ControllerType.h"

namespace inputmap {

// The bindings of one kind of controller for a player; a disabled map binds nothing.
struct ControllerMap {
    std::string name;
    ControllerType controllerType = ControllerType::Keyboard;
    bool enabled = true;
    std::vector<ActionElementMap> elements;
};

}  // namespace inputmap
