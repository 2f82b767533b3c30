#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Ref.h"
#include "episodes/effects/ep01/SineData.h"

namespace VTL_Episode01 {

// A tentacle drawn as a line along its object's right axis, waved along its up axis by a sine at each
// fixed step; the wave grows from the root to the tip when attenuated.
class Tentacle : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> MyLineRenderer;
    engine::Ref<engine::GameObject> _myTransform;
    SineData SineDataRight;
    bool ShouldAttenuateAmplitudeByPointIndex = true;
    float TentacleLengthInWorldUnits = 100.0f;
    int LineRendererPointCount = 50;
    int _lastPointCount = 0;
    float DeltaTimeBetweenPoints = 1.0f;
    float TimeScale = 1.0f;
    float CurrentTime = 0.0f;
    float StartWidth = 0.3f;
    float EndWidth = 0.05f;

    static void RegisterType();

    void ReinitializeTentacle();
    void UpdateTentacle(float totalTime);

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace VTL_Episode01
