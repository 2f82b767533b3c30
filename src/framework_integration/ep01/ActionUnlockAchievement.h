/*
 * Binds the shared achievement action to episode 1's framework copy and achievement type; the
 * extern declaration keeps including files from instantiating it.
 */
#pragma once

#include "achievements/ep01/AchievementType.h"
#include "adventure/Episode01.h"
#include "framework_integration/AchievementUnlockAction.h"

extern template class AchievementUnlockAction<adventure::Ep<1>, VTL_Episode01::AchievementType>;

namespace Qv_Episode01 {

// Unlocks an achievement of episode 1.
using ActionUnlockAchievement = ::AchievementUnlockAction<Ep, VTL_Episode01::AchievementType>;

}  // namespace Qv_Episode01
