#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

// An object that falls at a constant speed, for ever.
class Train : public engine::Component {
public:
    float Speed = 5.0f;
    engine::Ref<engine::GameObject> _transform;

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;
};
