/*
 * Plays a timeline of events while the loading scene is active. Awake subscribes to scene changes;
 * entering LoadingSceneName starts TimerCRT, and a change to any other scene stops it and runs the
 * cleanup events. The component survives scene loads, so it is still there to see the loading
 * scene end.
 */
#include "bundles/LoadingScreenActivationOnWait.h"

#include <optional>

#include "bundles/EpisodeSceneChangeProgress.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace VTL_123 {

void LoadingScreenActivationOnWait::Awake() {
    engine::Object::KeepAcrossLoads(GetGameObject());
    const engine::Ref<LoadingScreenActivationOnWait> self(this);
    engine::SceneManager::ActiveSceneChanged().AddListener([self](engine::Scene&, engine::Scene& next) {
        if (LoadingScreenActivationOnWait* activation = self.Get()) {
            activation->OnActiveSceneChanged(next);
        }
    });
}

float LoadingScreenActivationOnWait::GetLoadingProgress() const {
    return EpisodeSceneChangeProgress::LoadingProgress(4);
}

void LoadingScreenActivationOnWait::OnActiveSceneChanged(engine::Scene& next) {
    if (next.Name() == LoadingSceneName) {
        engine::Log::Info("LoadingScreenActivationOnWait - Start TimerCRT");
        StartRoutine(TimerCRT());
        return;
    }
    // The timer is stopped first, so no trigger or progress event can follow the cleanup. Cleanup
    // runs for every row, including rows whose time never came.
    StopAllRoutines();
    engine::Log::Info("LoadingScreenActivationOnWait - OnCleanup");
    for (LoadingTimedEvent& timed : LoadingTimedEventList) {
        timed.OnCleanup.Invoke();
    }
}

// Walks the list in its stored order, so rows have to be sorted by ascending TriggerTime. The loop
// has no end of its own; StopAllRoutines ends it.
engine::Routine LoadingScreenActivationOnWait::TimerCRT() {
    std::optional<std::size_t> current;
    std::optional<std::size_t> next;
    if (!LoadingTimedEventList.empty()) {
        next = 0;
    }
    double elapsed = 0.0;
    while (true) {
        const double old = elapsed;
        elapsed += engine::Time::UnscaledDeltaTime();
        const float progress = GetLoadingProgress();
        // Fires in the frame whose time step crosses the trigger: for a TriggerTime of 2.0, old
        // 1.99 and elapsed 2.01 match. The previous row is told of the change before the new one
        // triggers.
        if (next && old < LoadingTimedEventList[*next].TriggerTime &&
            LoadingTimedEventList[*next].TriggerTime <= elapsed) {
            if (current) {
                LoadingTimedEventList[*current].OnChangeToNextEvent.Invoke();
            }
            current = next;
            next = *next + 1 < LoadingTimedEventList.size() ? std::optional<std::size_t>(*next + 1)
                                                            : std::nullopt;
            LoadingTimedEventList[*current].OnTrigger.Invoke();
            engine::Log::Info("LoadingScreenActivationOnWait - Invoke current lte OnTrigger");
        }
        // Progress goes to the current row alone, every frame until the next row takes over.
        if (current && elapsed > LoadingTimedEventList[*current].TriggerTime &&
            LoadingTimedEventList[*current].UsesProgress) {
            LoadingTimedEventList[*current].OnProgressChanged.Invoke(progress);
            engine::Log::Info("LoadingScreenActivationOnWait - Invoke current lte progress " +
                              engine::FormatFixed(progress, 2));
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace VTL_123
