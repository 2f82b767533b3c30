#pragma once

#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

// Pulses an object's scale by random curves, one pulse after another, for ever.
class ScaleByCurve : public engine::Component {
public:
    engine::Ref<engine::GameObject> TransformToScale;
    std::vector<engine::AnimationCurve> CurveList;
    engine::Vector2 MinMaxDuration{0.5f, 1.0f};
    engine::Vector2 MinMaxCurveAmplitudeOffset{-0.25f, 0.25f};

    static void RegisterType();

protected:
    void Start() override;

private:
    engine::Routine Pulse();
};
