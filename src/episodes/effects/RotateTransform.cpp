/*
 * Spins an object a little each frame, scaling the speed by the frame's game time so the rate does
 * not depend on frame rate.
 */
#include "episodes/effects/RotateTransform.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

void RotateTransform::RegisterType() {
    engine::TypeRegistry::Component<RotateTransform>("RotateTransform")
        .Field("RotationSpeed", &RotateTransform::RotationSpeed);
}

void RotateTransform::Awake() {
    // Update turns whatever tr refers to and skips the frame when it is gone.
    tr = GetGameObject();
}

void RotateTransform::Update() {
    if (engine::GameObject* object = tr.Get()) {
        episodes::effects::Turn(*object, RotationSpeed * static_cast<float>(engine::Time::DeltaTime()));
    }
}
