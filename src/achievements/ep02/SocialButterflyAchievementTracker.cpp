/*
 * Keeps the characters met as a bit set that is loaded in Awake and written back at each
 * interaction. Once the set is complete, each further call asks for the unlock again.
 */
#include "achievements/ep02/SocialButterflyAchievementTracker.h"

#include "achievements/CrossplatformAchievementManager.h"
#include "adventure/Episode02.h"
#include "engine/Log.h"

namespace VTL_Episode02 {

namespace {

bool IsCharacter(SocialButterflyAchievementTracker::SocialNPCs value) {
    const auto bits = static_cast<std::int32_t>(value);
    // Accepts a single bit from 1 to 128: for 64, 64 & 63 is 0, while a mix such as 6 gives 6 & 5
    // = 4 and is refused.
    return bits > 0 && bits <= 128 && (bits & (bits - 1)) == 0;
}

}  // namespace

void SocialButterflyAchievementTracker::Awake() {
    Qv_Episode02::FrameworkLocalVariables* variables =
        Qv_Episode02::FrameworkServiceLocator::LocalVariables();
    if (variables == nullptr) {
        engine::Log::Warning(
            "SocialButterflyAchievementTracker: the scene has no local variables; the progress starts at 0",
            this);
        return;
    }
    _socialButterflyVariable = variables->GetIntegerValue(ProgressVariableId);
}

void SocialButterflyAchievementTracker::AddSocialInteraction(SocialNPCs socialNPC) {
    if (IsCharacter(socialNPC)) {
        _socialButterflyVariable |= static_cast<std::int32_t>(socialNPC);
    }
    if (Qv_Episode02::FrameworkLocalVariables* variables =
            Qv_Episode02::FrameworkServiceLocator::LocalVariables()) {
        // Stored before the unlock check, so the progress is written even when there is no
        // achievement manager.
        variables->SetIntegerValue(ProgressVariableId, _socialButterflyVariable);
    }
    if (_socialButterflyVariable == AllCharacters) {
        if (CrossplatformAchievementManager* manager = CrossplatformAchievementManager::Instance()) {
            manager->UnlockAchievement(AchievementAPIName::SocialButterfly);
        }
    }
}

}  // namespace VTL_Episode02
