#pragma once

#include <optional>
#include <string_view>

#include "engine/Joystick.h"

namespace engine {

// Keys of the raw keyboard input; the names are the ones input scripts use.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    // The buttons of joystick 1 (gamepad 0), numbered in the order of JoystickButton.
    Joystick1Button0,
    Joystick1Button1,
    Joystick1Button2,
    Joystick1Button3,
    Joystick1Button4,
    Joystick1Button5,
    Joystick1Button6,
    Joystick1Button7,
    Joystick1Button8,
    Joystick1Button9,
    Joystick1Button10,
    Joystick1Button11,
    Joystick1Button12,
    Joystick1Button13,
    Count
};

std::string_view KeyCodeName(KeyCode key);
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The gamepad button a joystick key stands for; nothing for a keyboard key.
std::optional<JoystickButton> JoystickButtonOfKey(KeyCode key);

}  // namespace engine
