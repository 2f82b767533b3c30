#include "episodes/effects/RotateTransform.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

void RotateTransform::RegisterType() {
    engine::TypeRegistry::Component<RotateTransform>("RotateTransform")
        .Field("RotationSpeed", &RotateTransform::RotationSpeed);
}

void RotateTransform::Awake() {
    tr = GetGameObject();
}

void RotateTransform::Update() {
    if (engine::GameObject* object = tr.Get()) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        const engine::Quaternion turned =
            engine::Quaternion::Euler(object->EulerAngles()) * engine::Quaternion::Euler(RotationSpeed * dt);
        object->SetEulerAngles(turned.EulerAngles());
    }
}
