#include "episodes/effects/AlphaTweenCurveLineRenderer.h"

#include "engine/TypeBuilder.h"

void AlphaTweenCurveLineRenderer::RegisterType() {
    engine::TypeRegistry::Component<AlphaTweenCurveLineRenderer>("AlphaTweenCurveLineRenderer")
        .Base<episodes::AlphaTweenCurve>()
        .Field("LineRenderer", &AlphaTweenCurveLineRenderer::LineRenderer);
}

bool AlphaTweenCurveLineRenderer::ReadColor(engine::Color& color) const {
    const engine::LineRenderer* line = LineRenderer.Get();
    if (line != nullptr) {
        color = line->startColor;
    }
    return line != nullptr;
}

void AlphaTweenCurveLineRenderer::WriteColor(const engine::Color& color) {
    if (engine::LineRenderer* line = LineRenderer.Get()) {
        line->startColor = color;
    }
}
