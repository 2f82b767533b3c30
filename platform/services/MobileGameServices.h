#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/EventList.h"

namespace services {

// The mobile game services as the game sees them: initialising signs the player in and answers with a
// login notification; achievements unlock by their service id. A headless run has no account service:
// initialising succeeds at once unless a test asks for a refusal, and unlocks are kept in a list.
class MobileGameServices {
public:
    static bool IsInitialized();
    static void Initialize();
    // Without notification.
    static void SignOut();
    // Without completion notification.
    static void UnlockAchievement(std::string_view id);

    static engine::EventList<>& LoginSucceeded();
    static engine::EventList<>& LoginFailed();

    // What a test can set and see of the headless stand-in.
    static void SetRefusesLogin(bool refuses);
    static const std::vector<std::string>& UnlockedIds();
};

}  // namespace services
