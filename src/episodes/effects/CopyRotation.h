#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// Gives its object another object's rotation in the world, after the frame's other updates.
class CopyRotation : public engine::Component {
public:
    engine::Ref<engine::GameObject> Source;
    engine::Ref<engine::GameObject> _transform;

    static void RegisterType();

protected:
    void Awake() override;
    void LateUpdate() override;
};
