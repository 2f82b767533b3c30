/*
 * Runs one endless coroutine, begun in Start, that swells and shrinks a target. Each round picks a
 * curve and a duration, records the target's scale, adds a curve-driven offset every frame and
 * then puts the recorded scale back.
 */
#include "episodes/effects/ScaleByCurve.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void ScaleByCurve::RegisterType() {
    engine::TypeRegistry::Component<ScaleByCurve>("ScaleByCurve")
        .Field("TransformToScale", &ScaleByCurve::TransformToScale)
        .Field("CurveList", &ScaleByCurve::CurveList)
        .Field("MinMaxDuration", &ScaleByCurve::MinMaxDuration)
        .Field("MinMaxCurveAmplitudeOffset", &ScaleByCurve::MinMaxCurveAmplitudeOffset);
}

void ScaleByCurve::Start() {
    StartRoutine(Pulse());
}

engine::Routine ScaleByCurve::Pulse() {
    if (CurveList.empty()) {
        episodes::effects::ReportUnusableList("ScaleByCurve", "CurveList is empty", GetGameObject());
        co_return;
    }
    for (;;) {
        // The reference is held across frames, so CurveList must not be resized during a pulse.
        const engine::AnimationCurve& curve =
            CurveList[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(CurveList.size())))];
        const float d = engine::Random::Range(MinMaxDuration.x, MinMaxDuration.y);
        engine::GameObject* target = TransformToScale.Get();
        const engine::Vector3 s =
            target != nullptr ? target->LocalScale() : engine::Vector3{1.0f, 1.0f, 1.0f};
        for (float t = 0.0f; t < d;) {
            // With the default range, a curve value of 0.5 gives an offset of 0 and a value of 1
            // gives 0.25, added equally to x, y and z.
            const float o = episodes::effects::LerpClamped(
                MinMaxCurveAmplitudeOffset.x, MinMaxCurveAmplitudeOffset.y, curve.Evaluate(t / d));
            if (engine::GameObject* scaled = TransformToScale.Get()) {
                scaled->SetLocalScale(s + engine::Vector3{o, o, o});
            }
            t += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
        }
        // Restoring the recorded scale keeps one pulse's offset out of the next pulse's starting
        // scale.
        if (engine::GameObject* scaled = TransformToScale.Get()) {
            scaled->SetLocalScale(s);
        }
        // With a duration of 0 or less the loop above never suspends, so a wait is needed here to
        // keep the outer loop from spinning within one frame.
        if (episodes::effects::CycleNeedsFrame(d)) {
            co_await engine::NextFrame{};
        }
    }
}
