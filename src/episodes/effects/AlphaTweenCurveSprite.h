#pragma once

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "episodes/effects/AlphaTweenCurve.h"

// Endless alpha flicker of a sprite, a random period and curve per cycle.
class AlphaTweenCurveSprite : public episodes::AlphaTweenCurve {
public:
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

    AlphaTweenCurveSprite() : AlphaTweenCurve("AlphaTweenCurveSprite") {}

    static void RegisterType();

protected:
    engine::Color ReadColor() const override;
    void WriteColor(const engine::Color& color) override;
};
