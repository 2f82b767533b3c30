#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The buttons of a gamepad as the platform reports them; the names are the ones input scripts use.
enum class JoystickButton {
    A,
    B,
    X,
    Y,
    LeftShoulder,
    RightShoulder,
    Back,
    Start,
    LeftStick,
    RightStick,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// The analogue controls of a gamepad: sticks from -1 to 1 (up and right positive), triggers 0 to 1.
enum class JoystickAxis {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    Count
};

// What the platform tells of a connected gamepad.
struct JoystickDevice {
    std::string name;
    // The model's hardware type, "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
    std::string hardwareTypeGuid;
    bool hasTouchPad = false;
};

std::optional<JoystickButton> JoystickButtonFromName(std::string_view name);
std::string_view JoystickButtonName(JoystickButton button);
std::optional<JoystickAxis> JoystickAxisFromName(std::string_view name);
std::string_view JoystickAxisName(JoystickAxis axis);

}  // namespace engine
