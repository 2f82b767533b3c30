#pragma once

#include "achievements/AbstractAchievementHandler.h"

// The back end of a platform whose service this build does not speak; no platform selects it. What it
// cannot do it logs, and goes on.
class XboxOneAchievementHandler final : public AbstractAchievementHandler {
public:
    void Initialize() override {}
    void Deinitialize() override {}
    void UnlockAchievement(const CrossplatformAchievementData& achievement) override;
    bool IsAchievementUnlocked(const CrossplatformAchievementData& achievement) override;
    void ResetAllAchievements() override;
};
