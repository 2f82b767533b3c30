#pragma once

#include <cstdint>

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
