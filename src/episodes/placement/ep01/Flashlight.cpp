/*
 * Each frame, places its object at an offset from a source object and turns it about z. The source
 * is looked up by name whenever the reference is empty, so it may appear later than the
 * flashlight. The angle comes either from the direction to the pointer or from a weighted sum of
 * the source's own angles.
 */
#include "episodes/placement/ep01/Flashlight.h"

#include <cmath>
#include <numbers>

#include "adventure/Episode01.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

namespace {

// The input delegate takes precedence when one is set; otherwise the engine's mouse position is
// used.
engine::Vector2 PointerPosition() {
    if (auto* input = Qv_Episode01::FrameworkServiceLocator::PlayerInput();
        input != nullptr && !input->InputMousePositionDelegate.IsEmpty()) {
        return input->InputMousePosition();
    }
    return engine::Input::MousePosition();
}

}  // namespace

void Flashlight::RegisterType() {
    engine::TypeRegistry::Component<Flashlight>("VTL_Episode01.Flashlight")
        .Field("SourceTransform", &Flashlight::SourceTransform)
        .Field("SourceObjectName", &Flashlight::SourceObjectName)
        .Field("SourceToMyRotationZ", &Flashlight::SourceToMyRotationZ)
        .Field("PositionOffset", &Flashlight::PositionOffset)
        .Field("ZAngleOffset", &Flashlight::ZAngleOffset)
        .Field("RotateToMouse", &Flashlight::RotateToMouse);
}

void Flashlight::Start() {
    MyTransform = engine::Ref<engine::GameObject>(GetGameObject());
}

void Flashlight::Update() {
    if (SourceTransform.Get() == nullptr) {
        SourceTransform = engine::Ref<engine::GameObject>(engine::GameObject::Find(SourceObjectName));
    }
    const engine::GameObject* source = SourceTransform.Get();
    engine::GameObject* self = GetGameObject();
    // Without a source the flashlight keeps its last position and angle.
    if (source == nullptr) {
        return;
    }
    const engine::Vector3 scale = source->LocalScale();
    const engine::Vector3 sourcePosition = source->Position();
    // Scaling the offset mirrors it with the source: an x offset of 2 becomes -2 when the source's
    // x scale is -1.
    self->SetPosition(sourcePosition + engine::Vector3{PositionOffset.x * scale.x, PositionOffset.y * scale.y,
                                                       PositionOffset.z * scale.z});
    float angle = 0.0f;
    if (RotateToMouse) {
        const engine::Camera* camera = engine::Camera::Main();
        const engine::Vector2 pointer = PointerPosition();
        const engine::Vector3 world = camera != nullptr
                                          ? camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f})
                                          : engine::Vector3{pointer.x, pointer.y, 0.0f};
        // The angle is measured from the source, not from the offset flashlight, and turned from
        // radians into degrees. A point one unit right of and one unit above the source gives 45.
        angle = static_cast<float>(std::atan2(world.y - sourcePosition.y, world.x - sourcePosition.x) *
                                   180.0 / std::numbers::pi);
    } else {
        const engine::Vector3 e = source->EulerAngles();
        // With the default weights (0, -1, 0) and offset 90, a source y angle of 0 gives 90, and
        // 180 gives -90.
        angle = ZAngleOffset + e.x * SourceToMyRotationZ.x + e.y * SourceToMyRotationZ.y +
                e.z * SourceToMyRotationZ.z;
    }
    self->SetEulerAngles({0.0f, 0.0f, angle});
}

}  // namespace VTL_Episode01
