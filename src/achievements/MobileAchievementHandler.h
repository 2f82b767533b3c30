#pragma once

#include <string>
#include <vector>

#include "achievements/AbstractAchievementHandler.h"
#include "engine/EventList.h"

// The back end of the mobile game services: unlocks by the entry's AndroidApiName. Unlocks asked before the
// services are initialised (signed in) wait, in the order asked, and go out when a sign-in succeeds.
class MobileAchievementHandler final : public AbstractAchievementHandler {
public:
    ~MobileAchievementHandler() override;

    void Initialize() override;
    void Deinitialize() override;
    void UnlockAchievement(const CrossplatformAchievementData& achievement) override;
    bool IsAchievementUnlocked(const CrossplatformAchievementData&) override { return false; }
    void ResetAllAchievements() override {}

    const std::vector<std::string>& PendingUnlocks() const { return _pendingUnlocks; }

private:
    void SendPendingUnlocks();
    static void Send(const std::string& serviceId);

    std::vector<std::string> _pendingUnlocks;
    engine::ListenerId _loginListener = 0;
};
