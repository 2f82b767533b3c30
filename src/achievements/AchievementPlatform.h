/*
 * Numbers the platforms from 0 without gaps and states the enumeration's bounds for the engine.
 */
#pragma once

#include <cstdint>

#include "engine/EnumRange.h"

// The platforms an achievement entry can support.
enum class AchievementPlatform : std::int32_t {
    PS4 = 0,
    Switch = 1,
    Xbox = 2,
    iOS = 3,
    Android = 4,
    Steam = 5,
    Unknown = 6,
};

// The unnamed argument only selects this overload by its type. The bounds are the lowest and
// highest members, so a new member past Unknown means changing the second one.
constexpr engine::EnumRange<AchievementPlatform> EnumRangeOf(AchievementPlatform) {
    return {AchievementPlatform::PS4, AchievementPlatform::Unknown};
}
