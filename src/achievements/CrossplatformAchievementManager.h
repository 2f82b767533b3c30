#pragma once

#include <string>

#include "achievements/VTLEpisodeType.h"
#include "achievements/ep01/AchievementType.h"
#include "achievements/ep02/AchievementAPIName.h"
#include "achievements/ep03/AchievementAPIName.h"
#include "achievements/ep04/AchievementAPIName.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Forwards the episodes' achievement unlocks to the platform's game services. It must be held by a
// scene: code never creates it.
class CrossplatformAchievementManager : public engine::Component {
public:
    // The manager remembered or found in the loaded scenes; nothing, with an error, when there is none.
    static CrossplatformAchievementManager* Instance();

    void UnlockAchievement(VTL_Episode01::AchievementType value);
    void UnlockAchievement(VTL_Episode02::AchievementAPIName value);
    void UnlockAchievement(Qv_Episode03::AchievementAPIName value);
    void UnlockAchievement(VTL_Episode04::AchievementAPIName value);
    // The achievement of that name in the episode's list.
    void UnlockAchievement(const std::string& type, VTLEpisodeType epType);

protected:
    void Awake() override;

private:
    static inline engine::Ref<CrossplatformAchievementManager> _instance;

    bool _isHandlerInitializationCalled = false;
};
