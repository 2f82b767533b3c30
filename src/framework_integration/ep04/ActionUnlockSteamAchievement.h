#pragma once

#include "achievements/ep04/AchievementAPIName.h"
#include "adventure/Episode04.h"
#include "framework_integration/AchievementUnlockAction.h"

extern template class AchievementUnlockAction<adventure::Ep<4>, VTL_Episode04::AchievementAPIName>;

namespace Qv_Episode04 {

// Unlocks an achievement of episode 4 and logs it.
using ActionUnlockSteamAchievement = ::AchievementUnlockAction<Ep, VTL_Episode04::AchievementAPIName>;

}  // namespace Qv_Episode04
