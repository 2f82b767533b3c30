#pragma once

#include <cstdint>

namespace engine {

// The current runtime's time, as game code reads it. Inside fixed steps the delta is the fixed
// step and the scaled time is the fixed-step time.
class Time {
public:
    static double DeltaTime();
    static double UnscaledDeltaTime();
    // Scaled seconds since start; stands still at time scale 0.
    static double ScaledTime();
    static double UnscaledTime();
    // Scaled seconds since the last scene loaded in single mode.
    static double TimeSinceLevelLoad();
    static double RealtimeSinceStartup();
    static double TimeScale();
    static void SetTimeScale(double scale);
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static std::int64_t FrameCount();
};

}  // namespace engine
