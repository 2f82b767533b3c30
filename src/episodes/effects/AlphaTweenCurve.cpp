/*
 * Runs an endless routine, started on enabling, that reaches its target only through ReadColor and
 * WriteColor, so derived classes decide what flickers.
 */
#include "episodes/effects/AlphaTweenCurve.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

namespace episodes {

void AlphaTweenCurve::RegisterType() {
    engine::TypeRegistry::Component<AlphaTweenCurve>("AlphaTweenCurve")
        .Field("Period", &AlphaTweenCurve::Period)
        .Field("MinMaxAlphaRange", &AlphaTweenCurve::MinMaxAlphaRange)
        .Field("AlphaCurveList", &AlphaTweenCurve::AlphaCurveList);
}

void AlphaTweenCurve::OnEnable() {
    StartRoutine(Flicker());
}

engine::Routine AlphaTweenCurve::Flicker() {
    if (AlphaCurveList.empty()) {
        effects::ReportUnusableList(componentName_, "AlphaCurveList is empty", GetGameObject());
        co_return;
    }
    for (;;) {
        const float period = engine::Random::Range(Period.x, Period.y);
        float t = 0.0f;
        const engine::AnimationCurve& curve = AlphaCurveList[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(AlphaCurveList.size())))];
        // Read once per cycle: a colour change made elsewhere during the cycle is overwritten
        // until the next one begins.
        const engine::Color held = ReadColor();
        while (t < period) {
            // The loop condition keeps the period above 0 here. With a range of 0.2 to 0.8, a
            // curve value of 0.25 gives an alpha of 0.35.
            const float alpha =
                effects::LerpClamped(MinMaxAlphaRange.x, MinMaxAlphaRange.y, curve.Evaluate(t / period));
            WriteColor(effects::WithAlpha(held, alpha));
            t += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
        }
        // With a period of 0 or less the inner loop never waits, and the outer one would spin
        // without giving up the frame.
        if (effects::CycleNeedsFrame(period)) {
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace episodes
