#include "devtools/ep01/FPSCounter.h"

#include "engine/Time.h"

namespace VTL_Episode01 {

void FPSCounter::Start() {
    _timeLeftForInterval = UpdateInterval;
}

void FPSCounter::Update() {
    const auto delta = static_cast<float>(engine::Time::DeltaTime());
    _timeLeftForInterval -= delta;
    // A paused frame (no scaled time) tells no rate; it is not counted.
    if (delta > 0.0f) {
        _accumulatedFPS += static_cast<float>(engine::Time::TimeScale()) / delta;
        ++_framesDrawn;
    }
    if (_timeLeftForInterval <= 0.0f) {
        _fps = _framesDrawn > 0 ? _accumulatedFPS / static_cast<float>(_framesDrawn) : _fps;
        _timeLeftForInterval = UpdateInterval;
        _accumulatedFPS = 0.0f;
        _framesDrawn = 0;
    }
}

}  // namespace VTL_Episode01
