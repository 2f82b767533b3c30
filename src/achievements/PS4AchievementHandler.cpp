/*
 * Logs each call as not implemented, passing the achievement along where there is one, and answers
 * false to the unlocked query, so callers see nothing as unlocked.
 */
#include "achievements/PS4AchievementHandler.h"

void PS4AchievementHandler::UnlockAchievement(const CrossplatformAchievementData& achievement) {
    LogNotImplemented("PS4AchievementHandler", "UnlockAchievement", &achievement);
}

bool PS4AchievementHandler::IsAchievementUnlocked(const CrossplatformAchievementData& achievement) {
    LogNotImplemented("PS4AchievementHandler", "IsAchievementUnlocked", &achievement);
    return false;
}

void PS4AchievementHandler::ResetAllAchievements() {
    LogNotImplemented("PS4AchievementHandler", "ResetAllAchievements");
}
