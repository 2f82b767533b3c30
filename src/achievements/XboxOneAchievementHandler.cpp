/*
 * Logs unlock requests as not implemented, while the unlocked query answers false and the reset
 * does nothing, both silently.
 */
#include "achievements/XboxOneAchievementHandler.h"

void XboxOneAchievementHandler::UnlockAchievement(const CrossplatformAchievementData& achievement) {
    LogNotImplemented("XboxOneAchievementHandler", "UnlockAchievement", &achievement);
}

bool XboxOneAchievementHandler::IsAchievementUnlocked(const CrossplatformAchievementData&) {
    return false;
}

void XboxOneAchievementHandler::ResetAllAchievements() {}
