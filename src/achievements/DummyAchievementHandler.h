#pragma once

#include <map>
#include <string>

#include "achievements/AbstractAchievementHandler.h"

// The back end of platforms without game services: remembers unlocks until the application ends.
class DummyAchievementHandler final : public AbstractAchievementHandler {
public:
    void Initialize() override;
    void Deinitialize() override {}
    void UnlockAchievement(const CrossplatformAchievementData& achievement) override;
    bool IsAchievementUnlocked(const CrossplatformAchievementData& achievement) override;
    void ResetAllAchievements() override;

private:
    std::map<std::string, bool> _unlockedAchievements;
};
