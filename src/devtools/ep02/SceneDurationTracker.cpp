/*
 * Sums the frame times of its scene and, when destroyed, logs the sum and passes it to the
 * statistics panel. The log lines come first, so the duration is recorded even when no panel is
 * found.
 */
#include "devtools/ep02/SceneDurationTracker.h"

#include "devtools/ep02/LoadingTimeDisplayManager.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"

namespace VTL_Episode02 {

void SceneDurationTracker::Update() {
    _sceneDuration += static_cast<float>(engine::Time::DeltaTime());
}

void SceneDurationTracker::OnDestroy() {
    engine::Log::Info("TimeSinceLevelLoad: " +
                      engine::FormatShortest(static_cast<float>(engine::Time::TimeSinceLevelLoad())));
    engine::Log::Info("SceneDuration: " + engine::FormatShortest(_sceneDuration));
    if (LoadingTimeDisplayManager* manager = LoadingTimeDisplayManager::Instance()) {
        manager->AddTime(_sceneDuration);
    }
}

}  // namespace VTL_Episode02
