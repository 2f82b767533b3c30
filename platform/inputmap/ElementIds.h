#pragma once

#include <optional>
#include <string_view>

#include "engine/Joystick.h"
#include "inputmap/ControllerType.h"

namespace inputmap {

// Element identifiers: the number of one control of a controller, as element maps and glyph tables
// name it. Keyboard keys are their key codes, mouse buttons 0 to 2; a joystick's axes come first
// (0 to 5, in the engine's axis order), then its buttons (6 on, in the engine's button order).
class ElementIds {
public:
    static constexpr int FirstJoystickButton = static_cast<int>(engine::JoystickAxis::Count);

    static int Of(engine::JoystickAxis axis) { return static_cast<int>(axis); }
    static int Of(engine::JoystickButton button) { return FirstJoystickButton + static_cast<int>(button); }
    static bool IsJoystickAxis(int elementId) { return elementId >= 0 && elementId < FirstJoystickButton; }

    // The element of that name on a controller of the type ("Return", "LeftButton", "A",
    // "LeftStickX"); nothing for an unknown name.
    static std::optional<int> FromName(ControllerType type, std::string_view name);
};

}  // namespace inputmap
