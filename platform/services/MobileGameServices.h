#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/EventList.h"

namespace services {

// The mobile game services as the game sees them: a runtime started once; initialising signs the player in
// and answers later, on the main thread, with a login-succeeded or a login-failed notification; signing out
// and unlocking send nothing back. The headless stand-in has one account on the machine: a sign-in is
// answered after LoginDelaySeconds of real time, with success unless the account refuses, and what a
// signed-in player unlocks is kept, as the services would keep it, in UnlocksFileName in the
// persistent-data folder.
class MobileGameServices {
public:
    static constexpr std::string_view UnlocksFileName = "game_services_unlocks.txt";
    static constexpr double LoginDelaySeconds = 0.5;

    static bool IsRuntimeInitialized();
    // Makes the object that delivers the answers; kept across scene loads. More calls do nothing.
    static void InitializeRuntime();

    // Signed in.
    static bool IsInitialized();
    // Signs in; the answer comes later. A request while one is being answered gets that answer.
    static void Initialize();
    static void SignOut();
    // Recorded once per id, and only for a signed-in player.
    static void UnlockAchievement(std::string_view id);

    static engine::EventList<>& LoginSucceeded();
    static engine::EventList<>& LoginFailed();

    // The stand-in's account: whether it refuses the next sign-ins.
    static void SetRefusesLogin(bool refuses);
    // The ids recorded in the data folder, in the order they were first unlocked.
    static std::vector<std::string> UnlockedIds();

private:
    friend class MobileGameServicesRuntime;

    // The runtime object's frame: delivers an answer that is due.
    static void DeliverDueAnswer();
};

}  // namespace services
