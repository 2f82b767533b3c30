/*
 * Logs unlock requests and unlocked queries as not implemented, answers false to those queries,
 * and lets a reset pass without any log entry.
 */
#include "achievements/SteamAchievementHandler.h"

void SteamAchievementHandler::UnlockAchievement(const CrossplatformAchievementData& achievement) {
    LogNotImplemented("SteamAchievementHandler", "UnlockAchievement", &achievement);
}

bool SteamAchievementHandler::IsAchievementUnlocked(const CrossplatformAchievementData& achievement) {
    LogNotImplemented("SteamAchievementHandler", "IsAchievementUnlocked", &achievement);
    return false;
}

void SteamAchievementHandler::ResetAllAchievements() {}
