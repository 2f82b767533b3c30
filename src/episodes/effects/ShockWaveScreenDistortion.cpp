/*
 * Computes a looping strength and hands it, with the centre and size, to a full-screen shader.
 * Update and the LoopOnce coroutine both write Value through GetValue, and OnRenderImage sends
 * whatever was written last. While LoopOnEnable is set, Update rewrites Value every frame.
 */
#include "episodes/effects/ShockWaveScreenDistortion.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Waits.h"
#include "episodes/effects/EffectSupport.h"

void ShockWaveScreenDistortion::SetCenter(engine::Vector2 center) {
    PosX = center.x;
    PosY = center.y;
}

void ShockWaveScreenDistortion::KeepDurationPositive() {
    if (Duration <= 0.0f) {
        Duration = 0.01f;
    }
}

float ShockWaveScreenDistortion::GetValue(float time) {
    KeepDurationPositive();
    // Subtracts the whole loops already run: with Duration 1, time 2.25 leaves 0.25, and time 1
    // leaves 0. The division is why Duration must be positive.
    const float wrapped = time - std::floor(time / Duration) * Duration;
    float fraction = wrapped / Duration;
    if (UseAnimCurve) {
        fraction = Curve.Evaluate(fraction);
    }
    return episodes::effects::LerpClamped(StartEndLoopValue.x, StartEndLoopValue.y, fraction);
}

void ShockWaveScreenDistortion::OnEnable() {
    if (LoopOnEnable) {
        // Each enabling restarts the endless loop from its beginning.
        _loopTime = 0.0f;
    }
}

void ShockWaveScreenDistortion::Update() {
    if (LoopOnEnable) {
        _loopTime += static_cast<float>(engine::Time::DeltaTime());
        Value = GetValue(_loopTime);
    }
}

void ShockWaveScreenDistortion::LoopOnce() {
    StartRoutine(LoopOnceRoutine());
}

engine::Routine ShockWaveScreenDistortion::LoopOnceRoutine() {
    // Done before the first comparison, so that even a Duration of 0 enters the loop and shows at
    // least one frame.
    KeepDurationPositive();
    float time = 0.0f;
    while (time < Duration) {
        Value = GetValue(time);
        time += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
    // Times wrap at the duration: the pass ends on the strength it started with.
    Value = GetValue(Duration);
}

void ShockWaveScreenDistortion::OnRenderImage(const engine::RenderedPicture& source,
                                              engine::RenderedPicture& destination) {
    // Without a shader name the picture is copied unchanged, and neither the clock nor the
    // material is touched.
    if (SCShader.empty()) {
        Blit(source, destination);
        return;
    }
    TimeX = effects::NextShaderTime(TimeX);
    engine::Material& material = SCMaterial.For(SCShader);
    material.SetFloat("_TimeX", TimeX);
    // The shader's numbered inputs are, in order, centre x, centre y, strength and size.
    material.SetFloat("_Value", PosX);
    material.SetFloat("_Value2", PosY);
    material.SetFloat("_Value3", Value);
    material.SetFloat("_Value4", Size);
    material.SetVector("_ScreenResolution", effects::ScreenResolutionOf(source));
    Blit(source, destination, &material);
}
