/*
 * Takes its own object in Awake and writes the source's Euler angles to it in LateUpdate.
 */
#include "episodes/effects/CopyRotation.h"

#include "engine/TypeBuilder.h"

void CopyRotation::RegisterType() {
    engine::TypeRegistry::Component<CopyRotation>("CopyRotation").Field("Source", &CopyRotation::Source);
}

void CopyRotation::Awake() {
    _transform = GetGameObject();
}

void CopyRotation::LateUpdate() {
    engine::GameObject* own = _transform.Get();
    const engine::GameObject* source = Source.Get();
    // If either object is missing, the last rotation stays.
    if (own != nullptr && source != nullptr) {
        own->SetEulerAngles(source->EulerAngles());
    }
}
