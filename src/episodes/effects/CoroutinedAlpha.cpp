/*
 * Runs an endless routine that draws a leg, passes its alpha to SetAlpha frame by frame, rests,
 * and turns round. The derived class decides what SetAlpha changes, and the start and stop
 * operations control the routine by its registered name.
 */
#include "episodes/effects/CoroutinedAlpha.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

namespace episodes {

void CoroutinedAlpha::RegisterType() {
    engine::TypeRegistry::Component<CoroutinedAlpha>("VTL_Episode01.CoroutinedAlpha")
        .Field("LerpTime", &CoroutinedAlpha::LerpTime)
        .Field("MinValues", &CoroutinedAlpha::MinValues)
        .Field("MaxValues", &CoroutinedAlpha::MaxValues)
        .Field("HoldMaxTime", &CoroutinedAlpha::HoldMaxTime)
        .Field("HoldMinTime", &CoroutinedAlpha::HoldMinTime)
        .Field("StartWhenCreated", &CoroutinedAlpha::StartWhenCreated)
        .Operation("StartCoroutineAlpha", &CoroutinedAlpha::StartCoroutineAlpha)
        .Operation("StopCoroutineAlpha", &CoroutinedAlpha::StopCoroutineAlpha)
        .Routine("Oscillate", &CoroutinedAlpha::Oscillate);
}

void CoroutinedAlpha::StartCoroutineAlpha() {
    // Stopping first keeps a second start from leaving two loops writing the same alpha.
    StopRoutine("Oscillate");
    StartRoutine("Oscillate");
}

void CoroutinedAlpha::StopCoroutineAlpha() {
    StopRoutine("Oscillate");
}

engine::Routine CoroutinedAlpha::Oscillate() {
    bool rising = true;
    for (;;) {
        const effects::RandomLeg leg = effects::RandomLeg::Draw(LerpTime, MinValues, MaxValues);
        float time = 0.0f;
        // A length of 0 or less skips the loop, so ValueAt never divides by zero. The last value
        // set falls just short of the leg's end, because time equal to length is not drawn.
        while (time < leg.length) {
            SetAlpha(leg.ValueAt(time, rising));
            time += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
        }
        const engine::Vector2 hold = rising ? HoldMaxTime : HoldMinTime;
        co_await engine::WaitForSeconds{engine::Random::Range(hold.x, hold.y)};
        rising = !rising;
    }
}

}  // namespace episodes
