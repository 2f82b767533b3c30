/*
 * Takes unlock requests from the game, finds the matching entry in the data asset and hands it to
 * the back end chosen for the platform. The typed overloads turn an enumerator into its name and
 * episode, and the overload taking a name does the rest, for them and for the test routine alike.
 * Awake must have run before the first unlock: it creates and initialises the handler and then
 * sets the flag that unlocking checks.
 */
#include "achievements/CrossplatformAchievementManager.h"

#include <array>

#include "achievements/CrossplatformAchievementDataManager.h"
#include "achievements/DummyAchievementHandler.h"
#include "achievements/EpisodeAchievementMembers.h"
#include "achievements/MobileAchievementHandler.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace {

// The order in which AchievementTest goes through the episodes.
constexpr std::array kEpisodes{VTLEpisodeType::Episode1, VTLEpisodeType::Episode2, VTLEpisodeType::Episode3,
                               VTLEpisodeType::Episode4};

}  // namespace

// The scenes are searched only when no live manager is remembered. A failed search is not stored,
// so the next call searches and logs again.
CrossplatformAchievementManager* CrossplatformAchievementManager::Instance() {
    if (CrossplatformAchievementManager* remembered = _instance.Get()) {
        return remembered;
    }
    CrossplatformAchievementManager* found =
        engine::Object::FindObjectOfType<CrossplatformAchievementManager>();
    if (found == nullptr) {
        engine::Log::Error(
            "An instance of CrossplatformAchievementManager is needed in the scene, but there is none!");
        return nullptr;
    }
    _instance = found;
    return found;
}

std::unique_ptr<AbstractAchievementHandler> CrossplatformAchievementManager::HandlerForPlatform() {
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::OSXPlayer:
            return std::make_unique<MobileAchievementHandler>();
        // The fallback means there is a handler on every platform, so code after Awake can use it
        // without a null check.
        default:
            return std::make_unique<DummyAchievementHandler>();
    }
}

void CrossplatformAchievementManager::Awake() {
    _instance = this;
    // Stays false while the handler is being set up, so an unlock that arrives during Initialize
    // is refused with an error and does not reach a half-prepared back end.
    _isHandlerInitializationCalled = false;
    _achievementHandler = HandlerForPlatform();
    _achievementHandler->Initialize();
    _isHandlerInitializationCalled = true;
    engine::Object::KeepAcrossLoads(GetGameObject());
    if (UseAchievementTest) {
        StartRoutine(AchievementTest());
    }
}

void CrossplatformAchievementManager::OnDestroy() {
    // The handler exists only once Awake has run.
    if (_achievementHandler) {
        _achievementHandler->Deinitialize();
    }
}

// In this and the next three overloads the enumerator's type fixes the episode, so a caller cannot
// pair a name with the wrong list.
void CrossplatformAchievementManager::UnlockAchievement(VTL_Episode01::AchievementType value) {
    UnlockAchievement(VTL_Episode01::ToName(value), VTLEpisodeType::Episode1);
}

void CrossplatformAchievementManager::UnlockAchievement(VTL_Episode02::AchievementAPIName value) {
    UnlockAchievement(VTL_Episode02::ToName(value), VTLEpisodeType::Episode2);
}

void CrossplatformAchievementManager::UnlockAchievement(Qv_Episode03::AchievementAPIName value) {
    UnlockAchievement(Qv_Episode03::ToName(value), VTLEpisodeType::Episode3);
}

void CrossplatformAchievementManager::UnlockAchievement(VTL_Episode04::AchievementAPIName value) {
    UnlockAchievement(VTL_Episode04::ToName(value), VTLEpisodeType::Episode4);
}

void CrossplatformAchievementManager::UnlockAchievement(const std::string& type, VTLEpisodeType epType) {
    if (!_isHandlerInitializationCalled) {
        engine::Log::Error("Error while Unlocking Achievement \"" + type +
                           "\": Achievement Handler is not initialized");
        return;
    }
    engine::Log::Error("Unlocking Achievement \"" + type + "\"");
    CrossplatformAchievementDataManager* data = CrossplatformAchievementDataManager::Instance();
    // Instance has already logged the missing asset.
    if (data == nullptr) {
        return;
    }
    CrossplatformAchievementData entry;
    // A failed lookup logs its own reason, so nothing is added here. Repeated unlocks are passed
    // on as well; dealing with them is left to the handler.
    if (data->TryGetAchievmentData(type, epType, entry)) {
        _achievementHandler->UnlockAchievement(entry);
    }
}

engine::Routine CrossplatformAchievementManager::AchievementTest() {
    engine::Log::Error("CrossplatformAchievementManager:: Starting Achievement Test");
    for (const VTLEpisodeType episode : kEpisodes) {
        const EpisodeAchievementMembers members = EpisodeAchievementMembers::Of(episode);
        // The smaller limit wins: with the default of 5, an episode with 3 members gets 3 unlocks.
        for (int i = 0; i < TestAchievementsCountPerEpisode && i < members.count; ++i) {
            // The wait comes before each unlock, the first included: at the default 2 seconds, the
            // fifth is sent about 10 seconds after the start.
            co_await engine::WaitForSeconds{DelayBetweenAchievementUnlocks};
            UnlockAchievement(members.name(i), episode);
        }
    }
}
