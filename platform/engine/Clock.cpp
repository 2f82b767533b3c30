/*
 * Advances the frame's scaled, unscaled and real time from a constant step or from the steady
 * clock. BeginFrame comes first; between BeginFixedStep and EndFixedSteps the delta getters and
 * the scaled time report fixed-step values.
 */
#include "engine/Clock.h"

#include <algorithm>

namespace engine {

Clock::Clock(double frameTime, bool realtime)
    : frameTime_(frameTime > 0.0 ? frameTime : 1.0 / 60.0),
      realtime_(realtime),
      start_(std::chrono::steady_clock::now()),
      last_(start_) {}

void Clock::BeginFrame() {
    ++frame_;
    double step = frameTime_;
    if (realtime_) {
        const auto now = std::chrono::steady_clock::now();
        step = std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }
    // A frame of 2 s counts as 1/3 s here, and at time scale 0.5 as 1/6 s of scaled time, while
    // virtualReal_ takes the full 2 s.
    unscaledDelta_ = std::min(step, kMaxDelta);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    scaledTime_ += delta_;
    virtualReal_ += step;
}

void Clock::BeginFixedStep() {
    inFixed_ = true;
    fixedTime_ += fixedDelta_;
}

void Clock::EndFixedSteps() {
    inFixed_ = false;
}

double Clock::RealtimeSinceStartup() const {
    if (realtime_) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    return virtualReal_;
}

void Clock::SetFixedDeltaTime(double seconds) {
    if (seconds > 0.0) {
        fixedDelta_ = seconds;
    }
}

}  // namespace engine
