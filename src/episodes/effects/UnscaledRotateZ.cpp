/*
 * Spins a chosen object, or its own when none is chosen, by a step taken from unscaled frame time.
 */
#include "episodes/effects/UnscaledRotateZ.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

void UnscaledRotateZ::RegisterType() {
    engine::TypeRegistry::Component<UnscaledRotateZ>("UnscaledRotateZ")
        .Field("RotationSpeed", &UnscaledRotateZ::RotationSpeed)
        .Field("MyTransform", &UnscaledRotateZ::MyTransform);
}

void UnscaledRotateZ::Start() {
    // A target set in the scene is kept; the fallback is resolved once, so a target lost later is
    // not replaced.
    if (MyTransform.Get() == nullptr) {
        MyTransform = GetGameObject();
    }
}

void UnscaledRotateZ::Update() {
    if (engine::GameObject* object = MyTransform.Get()) {
        const float turn = static_cast<float>(engine::Time::UnscaledDeltaTime()) * RotationSpeed;
        episodes::effects::TurnAboutZ(*object, turn);
    }
}
