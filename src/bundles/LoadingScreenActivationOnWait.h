/*
 * Declares the timed rows and the component that plays them; rows come from content, the timer
 * state lives inside the routine.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace VTL_123 {

// Runs scene-bound events at set times while episode 4's loading scene is the active scene.
class LoadingScreenActivationOnWait : public engine::Component {
public:
    using FloatEvent = engine::EventList<float>;

    struct LoadingTimedEvent {
        // Seconds of unscaled time since the timer started.
        float TriggerTime = 0.0f;
        engine::EventList<> OnTrigger;
        // When false, OnProgressChanged is not invoked for this row.
        bool UsesProgress = false;
        FloatEvent OnProgressChanged;
        engine::EventList<> OnChangeToNextEvent;
        engine::EventList<> OnCleanup;
    };

    float GetLoadingProgress() const;

    // Compared with the new active scene's name for exact equality, so it must match in full,
    // brackets included.
    std::string LoadingSceneName = "[Ep04] Loading Scene";
    std::vector<LoadingTimedEvent> LoadingTimedEventList;

protected:
    void Awake() override;

private:
    void OnActiveSceneChanged(engine::Scene& next);
    engine::Routine TimerCRT();
};

}  // namespace VTL_123
