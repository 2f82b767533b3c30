/*
 * Finds an object's transform through its component list.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform& Transform::Of(GameObject& object) {
    if (Transform* transform = object.GetComponent<Transform>()) {
        return *transform;
    }
    return *object.AddComponent<Transform>();
}

// Takes a const object, so a missing transform is read as the origin and not added.
Vector3 Transform::PositionOf(const GameObject& object) {
    const Transform* transform = object.GetComponent<Transform>();
    return transform != nullptr ? transform->position : Vector3{};
}

}  // namespace engine
