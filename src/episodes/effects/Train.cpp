/*
 * Moves an object down the y axis each frame by speed times game time.
 */
#include "episodes/effects/Train.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

void Train::RegisterType() {
    engine::TypeRegistry::Component<Train>("Train").Field("Speed", &Train::Speed);
}

void Train::Awake() {
    _transform = GetGameObject();
}

void Train::Update() {
    if (engine::GameObject* object = _transform.Get()) {
        // At the default speed, a frame of 0.02 seconds lowers it by 0.1.
        object->SetPosition(object->Position() + engine::Vector3{0.0f, -1.0f, 0.0f} *
                                                     (Speed * static_cast<float>(engine::Time::DeltaTime())));
    }
}
