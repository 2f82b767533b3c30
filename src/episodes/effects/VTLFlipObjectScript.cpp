/*
 * Negates the x scale of its object and keeps y and z, so a second call restores the first state.
 */
#include "episodes/effects/VTLFlipObjectScript.h"

#include "engine/TypeBuilder.h"

void VTLFlipObjectScript::RegisterType() {
    engine::TypeRegistry::Component<VTLFlipObjectScript>("VTLFlipObjectScript")
        .Operation("FlipX", &VTLFlipObjectScript::FlipX);
}

void VTLFlipObjectScript::FlipX() {
    engine::GameObject& object = *GetGameObject();
    const engine::Vector3 scale = object.LocalScale();
    object.SetLocalScale({-scale.x, scale.y, scale.z});
}
