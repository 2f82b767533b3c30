/*
 * Tells whether an entry's platform list contains a given platform or the one the engine is
 * running on.
 */
#include "achievements/CrossplatformAchievementData.h"

#include <algorithm>

#include "achievements/AchievementPlatformExtensions.h"

// An entry with an empty list is supported nowhere, and a repeated platform does no harm.
bool CrossplatformAchievementData::IsSupportedOnPlatform(AchievementPlatform platform) const {
    return std::find(SupportedPlatforms.begin(), SupportedPlatforms.end(), platform) !=
           SupportedPlatforms.end();
}

// The engine's value is converted first, because the list holds achievement platforms; the engine
// is asked again at each call.
bool CrossplatformAchievementData::IsSupportedOnCurrentPlatform() const {
    return IsSupportedOnPlatform(
        AchievementPlatformExtensions::ToAchievementPlatform(engine::Application::Platform()));
}
