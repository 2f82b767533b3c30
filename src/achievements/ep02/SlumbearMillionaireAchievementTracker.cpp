/*
 * Records right answers as bits and asks for the unlock when the set is complete.
 */
#include "achievements/ep02/SlumbearMillionaireAchievementTracker.h"

#include "achievements/CrossplatformAchievementManager.h"

namespace VTL_Episode02 {

void SlumbearMillionaireAchievementTracker::AddCorrectAnswer(int questionID) {
    if (questionID >= 1 && questionID <= 7) {
        // Question 3 sets 1 << 2, which is 4; repeats change nothing, and seven bits add up to
        // 127.
        _slumbearMillionaireVariable |= 1 << (questionID - 1);
    }
    if (_slumbearMillionaireVariable == AllAnswers) {
        if (CrossplatformAchievementManager* manager = CrossplatformAchievementManager::Instance()) {
            manager->UnlockAchievement(AchievementAPIName::SlumbearMillionaire);
        }
    }
}

}  // namespace VTL_Episode02
