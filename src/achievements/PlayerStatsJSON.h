#pragma once

#include <string>
#include <vector>

#include "achievements/AchievementJSON.h"

// A player's part of a desktop store's user-statistics answer.
struct PlayerStatsJSON {
    std::string steamID;
    std::string gameName;
    std::vector<AchievementJSON> achievements;
    bool success = false;
};
