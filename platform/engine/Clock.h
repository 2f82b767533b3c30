#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// The runtime's clock. Virtual by default: every frame lasts exactly the frame time, and real
// time advances with it, so runs and tests are deterministic. In real-time mode frame times
// and real time come from the wall clock.
class Clock {
public:
    Clock(double frameTime, bool realtime);

    // Starts a new frame: counts it and advances the times.
    void BeginFrame();
    void BeginFixedStep();
    void EndFixedSteps();

    double FrameTime() const { return frameTime_; }
    std::int64_t FrameCount() const { return frame_; }
    double DeltaTime() const { return inFixed_ ? fixedDelta_ : delta_; }
    double UnscaledDeltaTime() const { return inFixed_ ? fixedDelta_ : unscaledDelta_; }
    double ScaledTime() const { return inFixed_ ? fixedTime_ : scaledTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const;
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale < 0.0 ? 0.0 : scale; }
    double FixedDeltaTime() const { return fixedDelta_; }
    void SetFixedDeltaTime(double seconds);
    // Seconds of scaled time the fixed steps are behind the frame.
    double FixedBacklog() const { return scaledTime_ - fixedTime_; }
    // A scene has loaded in single mode.
    void MarkLevelLoaded() { levelLoadTime_ = scaledTime_; }
    double TimeSinceLevelLoad() const { return ScaledTime() - levelLoadTime_; }

private:
    static constexpr double kMaxDelta = 1.0 / 3.0;

    double frameTime_;
    bool realtime_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_;
    std::int64_t frame_ = 0;
    double unscaledDelta_ = 0.0;
    double delta_ = 0.0;
    double scaledTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double virtualReal_ = 0.0;
    double timeScale_ = 1.0;
    double fixedDelta_ = 0.02;
    double fixedTime_ = 0.0;
    double levelLoadTime_ = 0.0;
    bool inFixed_ = false;
};

}  // namespace engine
