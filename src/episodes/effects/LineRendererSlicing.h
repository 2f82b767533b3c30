#pragma once

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/LineRenderer.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

// Lays a line out from its origin to EndVector in even steps, bent sideways by a curve when asked.
class LineRendererSlicing : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> MyLR;
    bool UseCurve = false;
    engine::AnimationCurve Curve;
    engine::Vector3 CurveVector{0.0f, 1.0f, 0.0f};
    int VertexCount = 50;
    engine::Vector3 EndVector{20.0f, 0.0f, 0.0f};

    static void RegisterType();

    void Divide();
};
