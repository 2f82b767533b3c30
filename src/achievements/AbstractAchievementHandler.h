#pragma once

#include <string_view>

#include "achievements/CrossplatformAchievementData.h"

// A platform's achievement back end, owned by the achievement manager.
class AbstractAchievementHandler {
public:
    virtual ~AbstractAchievementHandler() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual void UnlockAchievement(const CrossplatformAchievementData& achievement) = 0;
    virtual bool IsAchievementUnlocked(const CrossplatformAchievementData& achievement) = 0;
    virtual void ResetAllAchievements() = 0;

protected:
    // What a back end without that service says instead of failing its caller.
    static void LogNotImplemented(std::string_view handler, std::string_view operation,
                                  const CrossplatformAchievementData* achievement = nullptr);
};
