#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"

// Turns its object in its own space by constant Euler angles per second of game time.
class RotateTransform : public engine::Component {
public:
    engine::Ref<engine::GameObject> tr;
    engine::Vector3 RotationSpeed;

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;
};
