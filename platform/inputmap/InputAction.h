#pragma once

#include <string>

namespace inputmap {

// A named action that controls are mapped to ("CursorInteract", "Accept", ...).
struct InputAction {
    // Unset (-1) in data: the action's place in the manager's list.
    int id = -1;
    std::string name;
};

}  // namespace inputmap
