#pragma once

#include "engine/EnumRange.h"

namespace inputmap {

// The kinds of controller the layer tells apart; the values are the layer's own.
enum class ControllerType { Keyboard = 0, Mouse = 1, Joystick = 2, Custom = 20 };

constexpr engine::EnumRange<ControllerType> EnumRangeOf(ControllerType) {
    return {ControllerType::Keyboard, ControllerType::Custom};
}

}  // namespace inputmap
