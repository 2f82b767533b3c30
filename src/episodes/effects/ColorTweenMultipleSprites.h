#pragma once

#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

// One looping alpha curve on many sprites, on real time, each sprite white; the offset shifts the phase
// by a fraction of the period.
class ColorTweenMultipleSprites : public engine::Component {
public:
    engine::AnimationCurve AlphaCurve;
    float PeriodTime = 1.0f;
    float PeriodPercentageOffset = 0.0f;
    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRenderers;

    static void RegisterType();

protected:
    void Update() override;
};
