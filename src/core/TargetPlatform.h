#pragma once

#include <cstdint>

#include "engine/EnumRange.h"

// The platforms the system knows; the values are stored and compared as numbers.
enum class TargetPlatform : std::int32_t {
    Windows = 0,
    OSX = 1,
    Linux = 2,
    Android = 3,
    iOS = 4,
    Xbox = 5,
    PS4 = 6,
    Switch = 7,
    Unknown = 8,
};
constexpr engine::EnumRange<TargetPlatform> EnumRangeOf(TargetPlatform) {
    return {TargetPlatform::Windows, TargetPlatform::Unknown};
}
