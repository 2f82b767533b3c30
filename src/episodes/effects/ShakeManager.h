#pragma once

#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

// Shakes an object up and down and rolls it by random curves, with random pauses, for ever.
class ShakeManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> TransformToShake;
    float InitialShakeDelay = 0.0f;
    engine::Vector2 MinMaxDelayBetweenShakes{1.0f, 1.0f};
    engine::Vector2 MinMaxShakeDuration{0.5f, 1.0f};
    float ShakeAmplitude = 0.1f;
    float AngleAmplitude = 0.1f;
    std::vector<engine::AnimationCurve> ShakeCurveList;
    bool StartShakingInStart = false;
    engine::EventList<> OnShakeStart;

    static void RegisterType();

    // Starts one more shake loop.
    void StartShaking();

protected:
    void Start() override;

private:
    engine::Routine Shake();
};
