#pragma once

#include <cstdint>
#include <limits>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace VTL_Episode02 {

// The statistics panel of scene durations: the last, the longest, the average and the shortest of the
// durations its trackers report. Kept across scenes through the registry.
class LoadingTimeDisplayManager : public engine::Component {
public:
    engine::Ref<engine::Text> CurrentTime;
    engine::Ref<engine::Text> MaxTime;
    engine::Ref<engine::Text> AvgTime;
    engine::Ref<engine::Text> MinTime;

    // The manager set when one was created, else the first in the loaded scenes; nothing (with an error).
    static LoadingTimeDisplayManager* Instance();
    // Adds one scene duration in seconds.
    void AddTime(float newTime);
    void UpdateGUI();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    float _currentTime = 0.0f;
    float _maxTime = 0.0f;
    float _avgTime = 0.0f;
    float _minTime = std::numeric_limits<float>::infinity();
    std::int32_t _loadCounter = 0;
    float _totalTime = 0.0f;

    static inline engine::Ref<LoadingTimeDisplayManager> _Instance;
};

}  // namespace VTL_Episode02
