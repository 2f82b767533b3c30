/*
 * Translates gamepad buttons and axes to the names scripts use and back, through one table per
 * enum in which an entry's position is the enumerator's value. Both directions read the same
 * table.
 */
#include "engine/Joystick.h"

#include <array>

namespace engine {

namespace {

// Keep the order of JoystickButton. Count fixes the size, so a surplus name fails to compile,
// while a forgotten one compiles and leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(JoystickButton::Count)> kButtonNames{
    "A",     "B",         "X",          "Y",      "LeftShoulder", "RightShoulder", "Back",
    "Start", "LeftStick", "RightStick", "DpadUp", "DpadDown",     "DpadLeft",      "DpadRight"};

constexpr std::array<std::string_view, static_cast<std::size_t>(JoystickAxis::Count)> kAxisNames{
    "LeftStickX", "LeftStickY", "RightStickX", "RightStickY", "LeftTrigger", "RightTrigger"};

// Compares exactly, including case; "DpadUp" sits at index 10 and so becomes
// JoystickButton::DpadUp.
template <class Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<JoystickButton> JoystickButtonFromName(std::string_view name) {
    return FromName<JoystickButton>(kButtonNames, name);
}

std::string_view JoystickButtonName(JoystickButton button) {
    const auto i = static_cast<std::size_t>(button);
    // Count, or a negative value turned huge by the cast, yields an empty view.
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view();
}

std::optional<JoystickAxis> JoystickAxisFromName(std::string_view name) {
    return FromName<JoystickAxis>(kAxisNames, name);
}

std::string_view JoystickAxisName(JoystickAxis axis) {
    const auto i = static_cast<std::size_t>(axis);
    return i < kAxisNames.size() ? kAxisNames[i] : std::string_view();
}

}  // namespace engine
