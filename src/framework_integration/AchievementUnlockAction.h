#pragma once

#include "achievements/CrossplatformAchievementManager.h"
#include "adventure/FrameworkAction.h"
#include "engine/Log.h"

// The studio's achievement step: it asks the achievement manager to unlock one achievement of the episode's
// list and goes on at once. Episodes 1 and 2 call it "Unlock Achievement"; episodes 3 and 4 "Unlock Steam
// Achievement", and they also log the unlock, whether or not a manager was there to do it.
template <class E, class Achievement>
class AchievementUnlockAction : public adventure::FrameworkAction<E> {
public:
    static constexpr bool kSteam = E::episode >= 3;

    Achievement AchievementToUnlock{};

    AchievementUnlockAction() {
        this->isDisplayed = true;
        this->category = E::customCategory;
        if constexpr (kSteam) {
            this->title = "Unlock Steam Achievement";
            this->description =
                "Calls unlock achievement method on the AchievementManager object with the chosen "
                "achievement "
                "type parameter.";
        } else {
            this->title = "Unlock Achievement";
            this->description =
                "Calls unlock achievement method on the linked object with chosen achievement type "
                "parameter.";
        }
    }

    float Run() override {
        if (CrossplatformAchievementManager* manager = CrossplatformAchievementManager::Instance()) {
            manager->UnlockAchievement(AchievementToUnlock);
        }
        if constexpr (kSteam) {
            engine::Log::Info("Achievement unlocked: " + ToName(AchievementToUnlock));
        }
        return 0.0f;
    }
};
