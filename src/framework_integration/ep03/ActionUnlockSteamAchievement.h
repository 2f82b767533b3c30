#pragma once

#include "achievements/ep03/AchievementAPIName.h"
#include "adventure/Episode03.h"
#include "framework_integration/AchievementUnlockAction.h"

extern template class AchievementUnlockAction<adventure::Ep<3>, Qv_Episode03::AchievementAPIName>;

namespace Qv_Episode03 {

// Unlocks an achievement of episode 3 and logs it.
using ActionUnlockSteamAchievement = ::AchievementUnlockAction<Ep, Qv_Episode03::AchievementAPIName>;

}  // namespace Qv_Episode03
