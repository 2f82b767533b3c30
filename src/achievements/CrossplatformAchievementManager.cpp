#include "achievements/CrossplatformAchievementManager.h"

#include "engine/Log.h"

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

void CrossplatformAchievementManager::Awake() {
    _instance = this;
    _isHandlerInitializationCalled = true;
}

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

void CrossplatformAchievementManager::UnlockAchievement(const std::string& type, VTLEpisodeType) {
    if (!_isHandlerInitializationCalled) {
        engine::Log::Error("Error while Unlocking Achievement \"" + type +
                           "\": Achievement Handler is not initialized");
        return;
    }
    engine::Log::Error("Unlocking Achievement \"" + type + "\"");
}
