/*
 * Translates the engine's platform into the platform value that achievement entries list, with
 * Unknown for whatever has no case of its own.
 */
#include "achievements/AchievementPlatformExtensions.h"

AchievementPlatform AchievementPlatformExtensions::ToAchievementPlatform(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::IPhonePlayer:
            return AchievementPlatform::iOS;
        case engine::RuntimePlatform::Android:
            return AchievementPlatform::Android;
        case engine::RuntimePlatform::PS4:
            return AchievementPlatform::PS4;
        case engine::RuntimePlatform::XboxOne:
            return AchievementPlatform::Xbox;
        case engine::RuntimePlatform::Switch:
            return AchievementPlatform::Switch;
        // Unknown is no wildcard: IsSupportedOnPlatform looks for it like the other values, so a
        // platform that ends up here matches only entries that list Unknown themselves.
        default:
            return AchievementPlatform::Unknown;
    }
}
