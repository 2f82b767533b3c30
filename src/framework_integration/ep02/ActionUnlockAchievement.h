/*
 * Binds the shared achievement action to episode 2, whose achievements are identified by
 * AchievementAPIName; including files do not instantiate it themselves.
 */
#pragma once

#include "achievements/ep02/AchievementAPIName.h"
#include "adventure/Episode02.h"
#include "framework_integration/AchievementUnlockAction.h"

extern template class AchievementUnlockAction<adventure::Ep<2>, VTL_Episode02::AchievementAPIName>;

namespace Qv_Episode02 {

// Unlocks an achievement of episode 2.
using ActionUnlockAchievement = ::AchievementUnlockAction<Ep, VTL_Episode02::AchievementAPIName>;

}  // namespace Qv_Episode02
