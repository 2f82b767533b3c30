/*
 * Drives a two-way tween in an endless cycle of forward, shown, back and hidden, drawing each time
 * afresh from its own field. Start launches the routine if asked to, and the two operations start
 * and stop it by its registered name. Disabling the component also stops it.
 */
#include "episodes/effects/ep01/CoroutinedTweenInvoker.h"

#include "core/RandomExtension.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace VTL_Episode01 {

void CoroutinedTweenInvoker::RegisterType() {
    engine::TypeRegistry::Component<CoroutinedTweenInvoker>("VTL_Episode01.CoroutinedTweenInvoker")
        .Field("Tween", &CoroutinedTweenInvoker::Tween)
        .Field("InitialDelay", &CoroutinedTweenInvoker::InitialDelay)
        .Field("ForwardTweenTime", &CoroutinedTweenInvoker::ForwardTweenTime)
        .Field("ShownDelay", &CoroutinedTweenInvoker::ShownDelay)
        .Field("BackTweenTime", &CoroutinedTweenInvoker::BackTweenTime)
        .Field("HiddenDelay", &CoroutinedTweenInvoker::HiddenDelay)
        .Field("ShouldPlayOnStart", &CoroutinedTweenInvoker::ShouldPlayOnStart)
        .Operation("StartTweenInvokingCoroutine", &CoroutinedTweenInvoker::StartTweenInvokingCoroutine)
        .Operation("StopTweenInvokingCoroutine", &CoroutinedTweenInvoker::StopTweenInvokingCoroutine)
        .Routine("TweenInvoking", &CoroutinedTweenInvoker::TweenInvoking);
}

void CoroutinedTweenInvoker::Start() {
    if (ShouldPlayOnStart) {
        StartTweenInvokingCoroutine();
    }
}

void CoroutinedTweenInvoker::OnDisable() {
    engine::Log::Info("CoroutinedTweenInvoker :- tween loop stopped, the component was disabled",
                      GetGameObject());
    // The class has no OnEnable, so code that enables the component again and wants the loop has
    // to call StartTweenInvokingCoroutine.
    StopTweenInvokingCoroutine();
}

void CoroutinedTweenInvoker::StartTweenInvokingCoroutine() {
    StartRoutine("TweenInvoking");
}

void CoroutinedTweenInvoker::StopTweenInvokingCoroutine() {
    // This ends only the loop; the tween is not told, so a movement already under way is not
    // cancelled here.
    StopRoutine("TweenInvoking");
}

engine::Routine CoroutinedTweenInvoker::TweenInvoking() {
    co_await engine::WaitForSeconds{RandomExtension::RandomValue(InitialDelay)};
    for (;;) {
        // One draw serves both the tween and the wait below, which keeps them in step: with 1.5
        // the tween gets 1.5 seconds and the loop waits the same.
        float d = RandomExtension::RandomValue(ForwardTweenTime);
        if (TweenExtendedBase* tween = Tween.Get()) {
            // The duration goes in before the start because a tween such as
            // SinglePositionInterpolation reads it when it is created.
            tween->SetDuration(d);
            tween->StartTweenForward(nullptr);
        }
        co_await engine::WaitForSeconds{d};
        co_await engine::WaitForSeconds{RandomExtension::RandomValue(ShownDelay)};
        d = RandomExtension::RandomValue(BackTweenTime);
        // The reference is resolved again after the waits, since the tween may have gone
        // meanwhile; the loop then keeps its timing without it.
        if (TweenExtendedBase* tween = Tween.Get()) {
            tween->SetDuration(d);
            tween->StartTweenBack(nullptr);
        }
        co_await engine::WaitForSeconds{d};
        co_await engine::WaitForSeconds{RandomExtension::RandomValue(HiddenDelay)};
    }
}

}  // namespace VTL_Episode01
