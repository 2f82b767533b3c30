/*
 * Turns a control's name into the element number that bindings use, choosing the naming scheme by
 * controller type.
 */
#include "inputmap/ElementIds.h"

#include "engine/KeyCode.h"

namespace inputmap {

std::optional<int> ElementIds::FromName(ControllerType type, std::string_view name) {
    switch (type) {
        case ControllerType::Keyboard:
            if (auto key = engine::KeyCodeFromName(name)) {
                return static_cast<int>(*key);
            }
            return std::nullopt;
        case ControllerType::Mouse:
            if (name == "LeftButton") {
                return 0;
            }
            if (name == "RightButton") {
                return 1;
            }
            if (name == "MiddleButton") {
                return 2;
            }
            return std::nullopt;
        case ControllerType::Joystick:
        case ControllerType::Custom:
            // Axes are tried before buttons. An axis keeps its own number and a button is shifted
            // past the axes, so the two ranges never overlap: with six axes, button 0 becomes
            // element 6.
            if (auto axis = engine::JoystickAxisFromName(name)) {
                return Of(*axis);
            }
            if (auto button = engine::JoystickButtonFromName(name)) {
                return Of(*button);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace inputmap
