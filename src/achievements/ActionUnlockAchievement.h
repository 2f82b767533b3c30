#pragma once

#include <string>

#include "achievements/CrossplatformAchievementManager.h"
#include "adventure/FrameworkAction.h"
#include "engine/Log.h"

// The action-list step of an episode's framework copy that unlocks one achievement of that episode
// (Achievement names the episode's enumeration). Episodes 3 and 4 call theirs the Steam step and log
// every unlock they pass on, with or without a manager.
template <class E, class Achievement>
class ActionUnlockAchievementStep : public adventure::FrameworkAction<E> {
public:
    static constexpr bool IsSteamStep = E::episode >= 3;
    static constexpr const char* TypeName =
        IsSteamStep ? "ActionUnlockSteamAchievement" : "ActionUnlockAchievement";

    Achievement AchievementToUnlock{};

    ActionUnlockAchievementStep() {
        this->isDisplayed = true;
        this->category = E::customCategory;
        if constexpr (IsSteamStep) {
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
        if constexpr (IsSteamStep) {
            engine::Log::Info("Achievement unlocked: " + ToName(AchievementToUnlock));
        }
        return 0.0f;
    }
};
