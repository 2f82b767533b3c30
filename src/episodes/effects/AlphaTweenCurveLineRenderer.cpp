/*
 * Connects the alpha flicker of the base class to a line's start colour, leaving its end colour
 * alone. Without a line, reading gives a default colour and writing does nothing.
 */
#include "episodes/effects/AlphaTweenCurveLineRenderer.h"

#include "engine/TypeBuilder.h"

void AlphaTweenCurveLineRenderer::RegisterType() {
    engine::TypeRegistry::Component<AlphaTweenCurveLineRenderer>("AlphaTweenCurveLineRenderer")
        .Base<episodes::AlphaTweenCurve>()
        .Field("LineRenderer", &AlphaTweenCurveLineRenderer::LineRenderer);
}

engine::Color AlphaTweenCurveLineRenderer::ReadColor() const {
    const engine::LineRenderer* line = LineRenderer.Get();
    return line != nullptr ? line->startColor : engine::Color{};
}

void AlphaTweenCurveLineRenderer::WriteColor(const engine::Color& color) {
    if (engine::LineRenderer* line = LineRenderer.Get()) {
        line->startColor = color;
    }
}
