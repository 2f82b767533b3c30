#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "achievements/AbstractAchievementHandler.h"
#include "achievements/VTLEpisodeType.h"
#include "achievements/ep01/AchievementType.h"
#include "achievements/ep02/AchievementAPIName.h"
#include "achievements/ep03/AchievementAPIName.h"
#include "achievements/ep04/AchievementAPIName.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

// Forwards the episodes' achievement unlocks to the back end of the running platform. It must be held by a
// scene: code never creates it. It keeps its object across scene loads.
class CrossplatformAchievementManager : public engine::Component {
public:
    bool UseAchievementTest = false;
    std::int32_t TestAchievementsCountPerEpisode = 5;
    float DelayBetweenAchievementUnlocks = 2.0f;

    // The manager set at its creation or found in the loaded scenes; nothing, with an error, when there is
    // none.
    static CrossplatformAchievementManager* Instance();

    void UnlockAchievement(VTL_Episode01::AchievementType value);
    void UnlockAchievement(VTL_Episode02::AchievementAPIName value);
    void UnlockAchievement(Qv_Episode03::AchievementAPIName value);
    void UnlockAchievement(VTL_Episode04::AchievementAPIName value);
    // The achievement of that name in the episode's list.
    void UnlockAchievement(const std::string& type, VTLEpisodeType epType);

    // Unlocks the first TestAchievementsCountPerEpisode members of every episode, one after each delay.
    engine::Routine AchievementTest();

    AbstractAchievementHandler* Handler() const { return _achievementHandler.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static std::unique_ptr<AbstractAchievementHandler> HandlerForPlatform();

    static inline engine::Ref<CrossplatformAchievementManager> _instance;

    std::unique_ptr<AbstractAchievementHandler> _achievementHandler;
    bool _isHandlerInitializationCalled = false;
};
