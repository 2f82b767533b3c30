/*
 * Forwards each read or change of game time to the clock of the current runtime and keeps no state
 * of its own.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace engine {

namespace {
// Looked up anew on each call and not kept, so the answer follows whichever runtime is current at
// that moment.
Clock& CurrentClock() {
    return Runtime::Current().GetClock();
}
}  // namespace

double Time::DeltaTime() {
    return CurrentClock().DeltaTime();
}
double Time::UnscaledDeltaTime() {
    return CurrentClock().UnscaledDeltaTime();
}
double Time::ScaledTime() {
    return CurrentClock().ScaledTime();
}
double Time::UnscaledTime() {
    return CurrentClock().UnscaledTime();
}
double Time::TimeSinceLevelLoad() {
    return CurrentClock().TimeSinceLevelLoad();
}
double Time::RealtimeSinceStartup() {
    return CurrentClock().RealtimeSinceStartup();
}
double Time::TimeScale() {
    return CurrentClock().TimeScale();
}
// No range check is made here; the value reaches the clock as given.
void Time::SetTimeScale(double scale) {
    CurrentClock().SetTimeScale(scale);
}
double Time::FixedDeltaTime() {
    return CurrentClock().FixedDeltaTime();
}
void Time::SetFixedDeltaTime(double seconds) {
    CurrentClock().SetFixedDeltaTime(seconds);
}
std::int64_t Time::FrameCount() {
    return CurrentClock().FrameCount();
}

}  // namespace engine
