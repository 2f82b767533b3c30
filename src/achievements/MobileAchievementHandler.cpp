/*
 * Forwards unlock requests to the mobile game services and holds back those that come too early.
 * UnlockAchievement either queues an id or flushes the queue and then sends, and the login
 * listener added by Initialize flushes it too. The queue is held in memory by this object, so
 * unsent ids are lost with it.
 */
#include "achievements/MobileAchievementHandler.h"

#include <algorithm>

#include "engine/Log.h"
#include "services/MobileGameServices.h"

MobileAchievementHandler::~MobileAchievementHandler() {
    Deinitialize();
}

void MobileAchievementHandler::Initialize() {
    // Zero stands for no subscription, so a repeated Initialize adds no second listener.
    if (_loginListener == 0) {
        _loginListener =
            services::MobileGameServices::LoginSucceeded().AddListener([this] { SendPendingUnlocks(); });
    }
}

void MobileAchievementHandler::Deinitialize() {
    if (_loginListener != 0) {
        services::MobileGameServices::LoginSucceeded().RemoveListener(_loginListener);
        _loginListener = 0;
    }
}

void MobileAchievementHandler::UnlockAchievement(const CrossplatformAchievementData& achievement) {
    if (!services::MobileGameServices::IsInitialized()) {
        engine::Log::Error("MobileAchievementHandler: Module isn't initialized");
        // A repeated request keeps its first place in the queue.
        if (std::find(_pendingUnlocks.begin(), _pendingUnlocks.end(), achievement.AndroidApiName) ==
            _pendingUnlocks.end()) {
            _pendingUnlocks.push_back(achievement.AndroidApiName);
        }
        engine::Log::Info("MobileAchievementHandler: " + achievement.AndroidApiName +
                          " is unlocked once the game services are initialized");
        return;
    }
    // Older requests go first, which keeps the order asked.
    SendPendingUnlocks();
    Send(achievement.AndroidApiName);
}

void MobileAchievementHandler::SendPendingUnlocks() {
    if (!services::MobileGameServices::IsInitialized()) {
        return;
    }
    // The list is taken out first, so an id queued during the loop cannot disturb the iteration.
    const std::vector<std::string> pending = std::move(_pendingUnlocks);
    _pendingUnlocks.clear();
    for (const std::string& serviceId : pending) {
        Send(serviceId);
    }
}

void MobileAchievementHandler::Send(const std::string& serviceId) {
    engine::Log::Error("MobileAchievementHandler: Unlocking " + serviceId);
    services::MobileGameServices::UnlockAchievement(serviceId);
}
