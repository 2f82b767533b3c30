#pragma once

#include <optional>
#include <string>

#include "engine/Vector2.h"
#include "inputmap/ControllerType.h"

namespace inputmap {

// A gamepad's touch pad: touch 0 as a fraction of the pad (0 to 1 on each axis), or no touch.
struct TouchPad {
    std::optional<engine::Vector2> touch0;
};

// One controller the layer knows: the keyboard, the mouse or a connected joystick.
class Controller {
public:
    Controller(int id, ControllerType type, std::string name) : id(id), type(type), name(std::move(name)) {}

    int id;
    ControllerType type;
    std::string name;
    // A joystick model's hardware type; empty for the keyboard and the mouse.
    std::string hardwareTypeGuid;
    bool hasTouchPad = false;
    TouchPad touchPad;

    // The touch-pad extension of models that have one, else nothing.
    const TouchPad* GetTouchPad() const { return hasTouchPad ? &touchPad : nullptr; }
};

}  // namespace inputmap
