#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Turns an object about its own z axis by unscaled time, so it goes on while the game is paused.
class UnscaledRotateZ : public engine::Component {
public:
    float RotationSpeed = 90.0f;
    engine::Ref<engine::GameObject> MyTransform;

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
};
