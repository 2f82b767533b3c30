#pragma once

#include "achievements/AchievementPlatform.h"
#include "engine/Application.h"

// The achievement platform of the engine's platform.
class AchievementPlatformExtensions {
public:
    // Desktop players and editors are Unknown; no engine platform is Steam.
    static AchievementPlatform ToAchievementPlatform(engine::RuntimePlatform platform);
    static AchievementPlatform GetCurrentAchievementPlatformFromRuntimePlatform(
        engine::RuntimePlatform platform) {
        return ToAchievementPlatform(platform);
    }
};
