#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "achievements/AchievementPlatform.h"
#include "achievements/CrossplatformAchievementType.h"

// One achievement of the data asset: the platforms that support it and the name each platform's service
// knows it by. Only AndroidApiName is read by a back end here; the others serve other platforms.
struct CrossplatformAchievementData {
    // A label for the asset editor.
    std::string name;
    CrossplatformAchievementType AchievementType;
    std::vector<AchievementPlatform> SupportedPlatforms;
    std::int32_t PS4Id = 0;
    std::string XboxApiName;
    std::string SteamApiName;
    std::string AndroidApiName;
    std::string IOSApiName;

    bool IsSupportedOnPlatform(AchievementPlatform platform) const;
    // The running engine platform, as an achievement platform.
    bool IsSupportedOnCurrentPlatform() const;
};
