/*
 * Runs an endless routine that switches the Components list off and on, drawing the length of each
 * span anew from its range. OnEnable or a call to StartTiming starts it, and the first switch
 * comes after InitialDelay.
 */
#include "episodes/effects/EnableScriptsTimedInterval.h"

#include "engine/Random.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void EnableScriptsTimedInterval::RegisterType() {
    engine::TypeRegistry::Component<EnableScriptsTimedInterval>("EnableScriptsTimedInterval")
        .Field("InitialDelay", &EnableScriptsTimedInterval::InitialDelay)
        .Field("ActiveDurationRange", &EnableScriptsTimedInterval::ActiveDurationRange)
        .Field("InactiveDurationRange", &EnableScriptsTimedInterval::InactiveDurationRange)
        .Field("StartsWithActive", &EnableScriptsTimedInterval::StartsWithActive)
        .Field("TimeOnEnable", &EnableScriptsTimedInterval::TimeOnEnable)
        .Field("Components", &EnableScriptsTimedInterval::Components)
        .Operation("StartTiming", &EnableScriptsTimedInterval::StartTiming)
        .Operation("ChangeEnabled", &EnableScriptsTimedInterval::ChangeEnabled);
}

void EnableScriptsTimedInterval::OnEnable() {
    if (TimeOnEnable) {
        StartTiming();
    }
}

void EnableScriptsTimedInterval::StartTiming() {
    StartRoutine(Timing());
}

void EnableScriptsTimedInterval::ChangeEnabled(bool value) {
    episodes::effects::SetAllEnabled(Components, value);
}

engine::Routine EnableScriptsTimedInterval::Timing() {
    co_await engine::WaitForSeconds{InitialDelay};
    ChangeEnabled(StartsWithActive);
    // The loop below opens with the inactive span, so a start in the active state must wait out
    // its span here, or the list would be switched off again at once. Otherwise the list is
    // already off, and the loop's first switch only repeats that.
    if (StartsWithActive) {
        co_await engine::WaitForSeconds{engine::Random::Range(ActiveDurationRange.x, ActiveDurationRange.y)};
    }
    for (;;) {
        ChangeEnabled(false);
        // Drawn again in each round: a range of 1 to 2 gives a different wait between 1 and 2
        // seconds each time.
        co_await engine::WaitForSeconds{
            engine::Random::Range(InactiveDurationRange.x, InactiveDurationRange.y)};
        ChangeEnabled(true);
        co_await engine::WaitForSeconds{engine::Random::Range(ActiveDurationRange.x, ActiveDurationRange.y)};
    }
}
