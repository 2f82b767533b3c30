/*
 * Keeps the ids of unlocked achievements in memory and logs each one when it is first added.
 */
#include "achievements/DummyAchievementHandler.h"

#include "engine/Log.h"

void DummyAchievementHandler::Initialize() {
    _unlockedAchievements.clear();
}

void DummyAchievementHandler::UnlockAchievement(const CrossplatformAchievementData& achievement) {
    const std::string id = achievement.AchievementType.GetAchievementNameId();
    // The second value is true only if the id was new, so a repeated unlock changes nothing and
    // logs nothing until the map is cleared by Initialize or ResetAllAchievements.
    if (_unlockedAchievements.try_emplace(id, true).second) {
        engine::Log::Error("DummyAchievementHandler::UnlockAchievement - " + id);
    }
}

bool DummyAchievementHandler::IsAchievementUnlocked(const CrossplatformAchievementData& achievement) {
    return _unlockedAchievements.contains(achievement.AchievementType.GetAchievementNameId());
}

void DummyAchievementHandler::ResetAllAchievements() {
    _unlockedAchievements.clear();
}
