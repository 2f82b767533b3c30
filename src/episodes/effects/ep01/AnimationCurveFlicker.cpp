/*
 * Plays an alpha curve on a sprite over and over, with a random rest after each pass. StartFlicker
 * and StopFlicker control the Flicker routine by its registered name, so the name in RegisterType
 * and the names in those two calls have to match.
 */
#include "episodes/effects/ep01/AnimationCurveFlicker.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

namespace VTL_Episode01 {

void AnimationCurveFlicker::RegisterType() {
    engine::TypeRegistry::Component<AnimationCurveFlicker>("VTL_Episode01.AnimationCurveFlicker")
        .Field("Curve", &AnimationCurveFlicker::Curve)
        .Field("Duration", &AnimationCurveFlicker::Duration)
        .Field("InitialDelay", &AnimationCurveFlicker::InitialDelay)
        .Field("RandomNoFlickerTime", &AnimationCurveFlicker::RandomNoFlickerTime)
        .Field("Renderer", &AnimationCurveFlicker::Renderer)
        .Operation("StartFlicker", &AnimationCurveFlicker::StartFlicker)
        .Operation("StopFlicker", &AnimationCurveFlicker::StopFlicker)
        .Routine("Flicker", &AnimationCurveFlicker::Flicker);
}

void AnimationCurveFlicker::StartFlicker() {
    StartRoutine("Flicker");
}

void AnimationCurveFlicker::StopFlicker() {
    StopRoutine("Flicker");
    // The routine can be stopped at any point of the curve, so the sprite is hidden explicitly;
    // otherwise it would keep the last alpha written.
    SetAlpha(0.0f);
}

void AnimationCurveFlicker::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* sprite = Renderer.Get()) {
        sprite->color = episodes::effects::WithAlpha(sprite->color, alpha);
    }
}

engine::Routine AnimationCurveFlicker::Flicker() {
    if (InitialDelay > 0.0f) {
        co_await engine::WaitForSeconds{InitialDelay};
    }
    for (;;) {
        float t = 0.0f;
        while (t < Duration) {
            // The curve is read over 0 to 1 whatever the duration: with Duration 2 and t 0.5 it is
            // evaluated at 0.25.
            SetAlpha(Curve.Evaluate(t / Duration));
            t += static_cast<float>(engine::Time::DeltaTime());
            co_await engine::NextFrame{};
        }
        // The sprite holds the last sampled alpha during this rest, so the end of the curve
        // decides how it looks between flickers.
        co_await engine::WaitForSeconds{engine::Random::Range(RandomNoFlickerTime.x, RandomNoFlickerTime.y)};
    }
}

}  // namespace VTL_Episode01
