/*
 * Spreads VertexCount points evenly from the origin to EndVector and writes them to the line,
 * adding CurveVector scaled by the curve when UseCurve is set.
 */
#include "episodes/effects/LineRendererSlicing.h"

#include "engine/TypeBuilder.h"

void LineRendererSlicing::RegisterType() {
    engine::TypeRegistry::Component<LineRendererSlicing>("LineRendererSlicing")
        .Field("MyLR", &LineRendererSlicing::MyLR)
        .Field("UseCurve", &LineRendererSlicing::UseCurve)
        .Field("Curve", &LineRendererSlicing::Curve)
        .Field("CurveVector", &LineRendererSlicing::CurveVector)
        .Field("VertexCount", &LineRendererSlicing::VertexCount)
        .Field("EndVector", &LineRendererSlicing::EndVector)
        .Operation("Divide", &LineRendererSlicing::Divide);
}

void LineRendererSlicing::Divide() {
    engine::LineRenderer* line = MyLR.Get();
    if (line == nullptr) {
        return;
    }
    // The count is set first so that each index written below exists.
    line->SetPositionCount(VertexCount);
    // One point has no step to the next: it sits at the origin instead of dividing by zero.
    const float steps = VertexCount > 1 ? static_cast<float>(VertexCount - 1) : 1.0f;
    for (int i = 0; i < VertexCount; ++i) {
        // f runs from 0 to 1 with both ends included: 5 vertices make 4 steps, so f is 0, 0.25,
        // 0.5, 0.75 and 1.
        const float f = VertexCount > 1 ? static_cast<float>(i) / steps : 0.0f;
        engine::Vector3 point = EndVector * f;
        if (UseCurve) {
            point = point + CurveVector * Curve.Evaluate(f);
        }
        line->SetPosition(i, point);
    }
}
