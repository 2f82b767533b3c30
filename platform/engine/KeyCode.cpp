/*
 * Maps key codes to their script names and back through a table indexed by the enum's value, and
 * maps the joystick keys on to gamepad buttons by arithmetic. That arithmetic relies on the
 * joystick keys being one unbroken run in the same order as JoystickButton.
 */
#include "engine/KeyCode.h"

#include <array>

namespace engine {

namespace {

// A key inserted into the enum needs its name at the same position here, or every later key takes
// its neighbour's name.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "Backspace",
    "Tab",
    "Return",
    "Escape",
    "Space",
    "Delete",
    "UpArrow",
    "DownArrow",
    "RightArrow",
    "LeftArrow",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "LeftShift",
    "RightShift",
    "LeftControl",
    "RightControl",
    "LeftAlt",
    "RightAlt",
    "Alpha0",
    "Alpha1",
    "Alpha2",
    "Alpha3",
    "Alpha4",
    "Alpha5",
    "Alpha6",
    "Alpha7",
    "Alpha8",
    "Alpha9",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "Joystick1Button0",
    "Joystick1Button1",
    "Joystick1Button2",
    "Joystick1Button3",
    "Joystick1Button4",
    "Joystick1Button5",
    "Joystick1Button6",
    "Joystick1Button7",
    "Joystick1Button8",
    "Joystick1Button9",
    "Joystick1Button10",
    "Joystick1Button11",
    "Joystick1Button12",
    "Joystick1Button13"};

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kNames.size() ? kNames[index] : "None";
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Starts past index 0, so the text "None" gives no key at all, just as an unknown name does.
    for (std::size_t i = 1; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

// Checks the length of the run only; its order has to be kept by hand.
static_assert(static_cast<int>(KeyCode::Count) - static_cast<int>(KeyCode::Joystick1Button0) ==
                  static_cast<int>(JoystickButton::Count),
              "one joystick key for each gamepad button");

std::optional<JoystickButton> JoystickButtonOfKey(KeyCode key) {
    const int first = static_cast<int>(KeyCode::Joystick1Button0);
    // Joystick1Button10 gives 10, which is DpadUp. Keyboard keys come before the run and give a
    // negative index; KeyCode::Count gives 14, one past the last button.
    const int index = static_cast<int>(key) - first;
    if (index < 0 || index >= static_cast<int>(JoystickButton::Count)) {
        return std::nullopt;
    }
    return static_cast<JoystickButton>(index);
}

}  // namespace engine
