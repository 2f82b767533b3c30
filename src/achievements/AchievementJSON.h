#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// One achievement in a desktop store's user-statistics answer.
struct AchievementJSON {
    std::string apiname;
    std::int32_t achieved = 0;
    std::chrono::system_clock::time_point unlocktime;
};
