/*
 * Computes one colour per update from the real-time clock and writes it to the listed renderers,
 * so they stay in step; no elapsed time is stored.
 */
#include "episodes/effects/ColorTweenMultipleSprites.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

void ColorTweenMultipleSprites::RegisterType() {
    engine::TypeRegistry::Component<ColorTweenMultipleSprites>("ColorTweenMultipleSprites")
        .Field("AlphaCurve", &ColorTweenMultipleSprites::AlphaCurve)
        .Field("PeriodTime", &ColorTweenMultipleSprites::PeriodTime)
        .Field("PeriodPercentageOffset", &ColorTweenMultipleSprites::PeriodPercentageOffset)
        .Field("SpriteRenderers", &ColorTweenMultipleSprites::SpriteRenderers);
}

void ColorTweenMultipleSprites::Update() {
    // Replaces the field itself, because the period is a divisor below.
    if (PeriodTime <= 0.0001f) {
        PeriodTime = 1.0f;
    }
    // With a period of 2, an offset of 0.25 and 3.1 seconds on the clock, raw is 3.6, the phase
    // 1.6 and the curve is read at 0.8.
    const double raw = PeriodPercentageOffset * PeriodTime + engine::Time::RealtimeSinceStartup();
    double phase = std::fmod(raw, static_cast<double>(PeriodTime));
    // fmod keeps the sign of raw, which a negative offset can make negative.
    if (phase < 0.0) {
        phase += PeriodTime;
    }
    // Channels of 255 are clamped to full intensity when drawn: the sprites show white.
    const engine::Color color{255.0f, 255.0f, 255.0f,
                              AlphaCurve.Evaluate(static_cast<float>(phase) / PeriodTime)};
    for (const engine::Ref<engine::SpriteRenderer>& sprite : SpriteRenderers) {
        if (engine::SpriteRenderer* s = sprite.Get()) {
            s->color = color;
        }
    }
}
