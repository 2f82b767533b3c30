#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector2.h"

namespace VTL_Episode01 {

// Flickers a sprite's alpha along a curve, with random pauses between flickers.
class AnimationCurveFlicker : public engine::Component {
public:
    engine::AnimationCurve Curve;
    float Duration = 1.0f;
    float InitialDelay = 1.0f;
    engine::Vector2 RandomNoFlickerTime{2.0f, 4.0f};
    engine::Ref<engine::SpriteRenderer> Renderer;

    static void RegisterType();

    void StartFlicker();
    void StopFlicker();

private:
    engine::Routine Flicker();
    void SetAlpha(float alpha);
};

}  // namespace VTL_Episode01
