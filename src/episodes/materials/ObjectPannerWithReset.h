#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Moves its object along y at a constant speed and, past a lower bound, moves it up by a set
// distance, so a long strip seems to scroll for ever.
class ObjectPannerWithReset : public engine::Component {
public:
    float Speed = -0.1f;
    float MinY = -87.32f;
    float DeltaYToApplyBeyondMin = 81.92f;
    engine::Ref<engine::GameObject> MyTransform;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
};
