/*
 * Moves an object along y each frame and shifts it by a fixed distance once it reaches the lower
 * bound.
 */
#include "episodes/materials/ObjectPannerWithReset.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

void ObjectPannerWithReset::RegisterType() {
    engine::TypeRegistry::Component<ObjectPannerWithReset>("ObjectPannerWithReset")
        .Field("Speed", &ObjectPannerWithReset::Speed)
        .Field("MinY", &ObjectPannerWithReset::MinY)
        .Field("DeltaYToApplyBeyondMin", &ObjectPannerWithReset::DeltaYToApplyBeyondMin);
}

void ObjectPannerWithReset::Start() {
    MyTransform = GetGameObject();
}

void ObjectPannerWithReset::Update() {
    engine::GameObject* object = MyTransform.Get();
    if (object == nullptr) {
        return;
    }
    engine::Vector3 position = object->Position();
    float y = position.y + static_cast<float>(engine::Time::DeltaTime()) * Speed;
    if (y <= MinY) {
        // Adding a distance instead of assigning a position keeps the overshoot, so the scroll
        // doesn't jerk: with the defaults, -87.40 becomes -5.48.
        y += DeltaYToApplyBeyondMin;
    }
    position.y = y;
    object->SetPosition(position);
}
