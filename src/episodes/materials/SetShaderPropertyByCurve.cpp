/*
 * Animates one float shader property along a curve through a renderer's property block. Start
 * prepares the block and property ID, then may launch TimedInvoke, which repeatedly calls
 * StartChange; that can also be called from elsewhere. Each StartChange launches a CurveRun, whose
 * samples reach the renderer through SetValue.
 */
#include "episodes/materials/SetShaderPropertyByCurve.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Shader.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

void SetShaderPropertyByCurve::RegisterType() {
    engine::TypeRegistry::Component<SetShaderPropertyByCurve>("SetShaderPropertyByCurve")
        .Field("MyRenderer", &SetShaderPropertyByCurve::MyRenderer)
        .Field("PropertyName", &SetShaderPropertyByCurve::PropertyName)
        .Field("PropertyID", &SetShaderPropertyByCurve::PropertyID)
        .Field("Curve", &SetShaderPropertyByCurve::Curve)
        .Field("CurveAmplitude", &SetShaderPropertyByCurve::CurveAmplitude)
        .Field("CurveOffset", &SetShaderPropertyByCurve::CurveOffset)
        .Field("CurveDuration", &SetShaderPropertyByCurve::CurveDuration)
        .Field("UseUnscaledTime", &SetShaderPropertyByCurve::UseUnscaledTime)
        .Field("CallOnStart", &SetShaderPropertyByCurve::CallOnStart)
        .Field("InitialDelayRange", &SetShaderPropertyByCurve::InitialDelayRange)
        .Field("PauseDelayRange", &SetShaderPropertyByCurve::PauseDelayRange)
        .Operation("StartChange", &SetShaderPropertyByCurve::StartChange)
        .Operation("RecachePropertyBlock", &SetShaderPropertyByCurve::RecachePropertyBlock)
        .Routine("TimedInvoke", &SetShaderPropertyByCurve::TimedInvoke);
}

void SetShaderPropertyByCurve::Start() {
    RecachePropertyBlock();
    // The ID is always derived from the name here, replacing any registered value, and before the
    // routine starts because SetValue needs it.
    PropertyID = engine::Shader::PropertyToID(PropertyName);
    if (CallOnStart) {
        StartRoutine("TimedInvoke");
    }
}

// SetValue hands this cached block to the renderer, so properties set elsewhere after the snapshot
// aren't in it until this runs again.
void SetShaderPropertyByCurve::RecachePropertyBlock() {
    PropertyBlock = engine::MaterialPropertyBlock();
    if (const engine::Renderer* renderer = MyRenderer.Get()) {
        renderer->GetPropertyBlock(PropertyBlock);
    }
}

void SetShaderPropertyByCurve::StartChange() {
    StartRoutine(CurveRun());
}

void SetShaderPropertyByCurve::SetValue(float value) {
    PropertyBlock.SetFloat(PropertyID, value);
    if (engine::Renderer* renderer = MyRenderer.Get()) {
        renderer->SetPropertyBlock(PropertyBlock);
    }
}

engine::Routine SetShaderPropertyByCurve::TimedInvoke() {
    co_await engine::WaitForSeconds{engine::Random::Range(InitialDelayRange.x, InitialDelayRange.y)};
    for (;;) {
        StartChange();
        // The pause counts from the start of a run, not its end: a 2-second curve with a 5-second
        // pause leaves 3 seconds idle. UseUnscaledTime affects only the curve, not these waits.
        co_await engine::WaitForSeconds{engine::Random::Range(PauseDelayRange.x, PauseDelayRange.y)};
    }
}

engine::Routine SetShaderPropertyByCurve::CurveRun() {
    float time = 0.0f;
    while (time < CurveDuration) {
        SetValue(GetCurveValue(std::min(time / CurveDuration, 1.0f)));
        time += static_cast<float>(UseUnscaledTime ? engine::Time::UnscaledDeltaTime()
                                                   : engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
    // Frames rarely land on the end: with a duration of 1 and 0.3-second frames the samples are 0,
    // 0.3, 0.6 and 0.9, then this writes 1. A duration of zero or less writes only this value.
    SetValue(GetCurveValue(1.0f));
}
