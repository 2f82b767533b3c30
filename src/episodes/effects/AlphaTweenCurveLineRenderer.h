#pragma once

#include "engine/LineRenderer.h"
#include "engine/Ref.h"
#include "episodes/effects/AlphaTweenCurve.h"

// Endless alpha flicker of a line's start colour, a random period and curve per cycle.
class AlphaTweenCurveLineRenderer : public episodes::AlphaTweenCurve {
public:
    engine::Ref<engine::LineRenderer> LineRenderer;

    AlphaTweenCurveLineRenderer() : AlphaTweenCurve("AlphaTweenCurveLineRenderer") {}

    static void RegisterType();

protected:
    engine::Color ReadColor() const override;
    void WriteColor(const engine::Color& color) override;
};
