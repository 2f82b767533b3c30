#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Keeps WidthUnits world units across a screen narrower than MinimumRatio by enlarging the camera.
class CameraAspectRatioUltimateEnforcer : public engine::Component {
public:
    // Found when empty: the camera of this object, else the main camera.
    engine::Ref<engine::Camera> MyCamera;
    float WidthUnits = 19.2f;
    float MinimumRatio = 1.7777778f;
    bool ApplyInEnable = true;

    // Fits now.
    void Apply();

protected:
    void OnEnable() override;
};
