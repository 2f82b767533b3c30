#pragma once

#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Routine.h"
#include "episodes/effects/PostProcessingCenterableEffectAbstract.h"
#include "episodes/effects/ScreenFilterMaterial.h"

// A shock wave that distorts the camera's picture around a movable centre. Its strength Value runs through
// a loop from StartEndLoopValue.x to .y over Duration seconds: without end while LoopOnEnable is set, and
// once for each LoopOnce.
class ShockWaveScreenDistortion : public PostProcessingCenterableEffectAbstract {
public:
    std::string SCShader;
    float TimeX = 1.0f;
    float PosX = 0.5f;
    float PosY = 0.5f;
    float Value = 0.5f;
    float Size = 1.0f;
    bool LoopOnEnable = false;
    engine::Vector2 StartEndLoopValue{0.0f, 1.0f};
    bool UseAnimCurve = false;
    engine::AnimationCurve Curve;
    float Duration = 1.0f;

    engine::Vector2 GetCenter() const override { return {PosX, PosY}; }
    void SetCenter(engine::Vector2 center) override;
    // The strength at a time of the loop; times wrap at Duration.
    float GetValue(float time);
    void LoopOnce();
    engine::Routine LoopOnceRoutine();

    void OnRenderImage(const engine::RenderedPicture& source, engine::RenderedPicture& destination) override;
    const engine::Material* DrawnMaterial() const override { return SCMaterial.Get(); }

protected:
    void Start() override { effects::KeepFilterEnabled(*this); }
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { SCMaterial.Destroy(); }

private:
    // A duration of 0 or less becomes 0.01, and stays so.
    void KeepDurationPositive();

    effects::ScreenFilterMaterial SCMaterial;
    float _loopTime = 0.0f;
};
