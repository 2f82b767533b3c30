#pragma once

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

// Drives one shader float of a renderer through a curve, in runs started at random intervals.
class SetShaderPropertyByCurve : public engine::Component {
public:
    engine::Ref<engine::Renderer> MyRenderer;
    engine::MaterialPropertyBlock PropertyBlock;
    std::string PropertyName = "_MaskSwish";
    int PropertyID = -1;
    engine::AnimationCurve Curve;
    float CurveAmplitude = 1.0f;
    float CurveOffset = 0.0f;
    float CurveDuration = 1.0f;
    bool UseUnscaledTime = false;
    bool CallOnStart = true;
    engine::Vector2 InitialDelayRange{0.0f, 0.0f};
    engine::Vector2 PauseDelayRange{0.0f, 0.0f};

    static void RegisterType();

    // Starts one curve run now, beside any that are running.
    void StartChange();
    void RecachePropertyBlock();

protected:
    void Start() override;

private:
    engine::Routine TimedInvoke();
    engine::Routine CurveRun();
    float GetCurveValue(float time) const { return Curve.Evaluate(time) * CurveAmplitude + CurveOffset; }
    void SetValue(float value);
};
