/*
 * Drives a number on another component from a coroutine, started on enabling or by a direct call.
 * The value passes through GetTimedTweenValue and reaches the target through ValueTarget, which
 * every write goes through.
 */
#include "episodes/effects/SetValueBehaviour.h"

#include "engine/Time.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void SetValueBehaviour::OnEnable() {
    // The cast gives null for a Target without the interface, and later writes then do nothing.
    _vb = dynamic_cast<IValueBehavior*>(Target.Get());
    if (StartOnEnable) {
        TweenValue();
    }
}

void SetValueBehaviour::OnDisable() {
    if (ResetOnDisable) {
        if (IValueBehavior* target = ValueTarget()) {
            target->SetValue(ValueRange.x);
        }
    }
}

IValueBehavior* SetValueBehaviour::ValueTarget() const {
    return Target.Get() != nullptr ? _vb : nullptr;
}

void SetValueBehaviour::TweenValue() {
    StartRoutine(TweenValueRoutine());
}

engine::Routine SetValueBehaviour::TweenValueRoutine() {
    float time = 0.0f;
    // A Duration of 0 or less skips the loop, which also avoids dividing by zero.
    while (time < Duration) {
        SetTargetValue(GetTimedTweenValue(time / Duration));
        time += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
    // Frame steps rarely land exactly on Duration, so the end value is written separately.
    SetTargetValue(GetTimedTweenValue(1.0f));
}

float SetValueBehaviour::GetTimedTweenValue(float t) const {
    if (UseCurve) {
        t = Curve.Evaluate(t);
    }
    return episodes::effects::LerpClamped(ValueRange.x, ValueRange.y, t);
}

void SetValueBehaviour::SetTargetValue(float value) {
    if (IValueBehavior* target = ValueTarget()) {
        target->SetValue(value);
    }
}
