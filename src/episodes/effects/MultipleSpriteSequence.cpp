/*
 * Start launches one endless routine that fades sprites in from the front of SRList, then fades
 * them out in reverse order. Each sequence draws one fade time, shared by its steps, and one
 * sprite count.
 */
#include "episodes/effects/MultipleSpriteSequence.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void MultipleSpriteSequence::RegisterType() {
    engine::TypeRegistry::Component<MultipleSpriteSequence>("MultipleSpriteSequence")
        .Field("SRList", &MultipleSpriteSequence::SRList)
        .Field("MinMaxLightUpDuration", &MultipleSpriteSequence::MinMaxLightUpDuration)
        .Field("MinSample", &MultipleSpriteSequence::MinSample);
}

void MultipleSpriteSequence::Start() {
    StartRoutine(Sequence());
}

// An empty entry is skipped here, but its step in the sequence still takes its full time.
void MultipleSpriteSequence::SetAlpha(int index, float alpha) {
    if (engine::SpriteRenderer* sprite = SRList[static_cast<std::size_t>(index)].Get()) {
        sprite->color = episodes::effects::WithAlpha(sprite->color, alpha);
    }
}

engine::Routine MultipleSpriteSequence::Sequence() {
    co_await engine::NextFrame{};
    // A sequence draws its length below the list's size, so the list must hold more sprites than the
    // fewest a sequence lights.
    if (static_cast<int>(SRList.size()) <= MinSample) {
        episodes::effects::ReportUnusableList("MultipleSpriteSequence",
                                              "SRList holds no more sprites than MinSample", GetGameObject());
        co_return;
    }
    for (;;) {
        const float d = engine::Random::Range(MinMaxLightUpDuration.x, MinMaxLightUpDuration.y);
        const int n = engine::Random::Range(MinSample, static_cast<int>(SRList.size()));
        bool yielded = false;
        for (int step = 0; step < 2 * n; ++step) {
            const bool on = step < n;
            // The second half mirrors the first: with n = 3, steps 0 to 5 visit sprites 0, 1, 2,
            // 2, 1, 0.
            const int index = on ? step : 2 * n - 1 - step;
            float t = 0.0f;
            while (t < d) {
                SetAlpha(index, on ? t / d : 1.0f - t / d);
                t += static_cast<float>(engine::Time::DeltaTime());
                yielded = true;
                co_await engine::NextFrame{};
            }
            // The fade loop ends once t reaches d, before drawing that last value, so the exact
            // end alpha is set here.
            SetAlpha(index, on ? 1.0f : 0.0f);
        }
        // With a fade time of zero no step waits for a frame. Without this wait the endless loop
        // would never hand control back.
        if (!yielded) {
            co_await engine::NextFrame{};
        }
    }
}
