/*
 * Keeps no position of its own: both methods go through the object's 3D position, and a move
 * leaves z unchanged.
 */
#include "engine/Rigidbody2D.h"

#include "engine/GameObject.h"

namespace engine {

Vector2 Rigidbody2D::Position() const {
    const Vector3 at = GetGameObject()->Position();
    return {at.x, at.y};
}

void Rigidbody2D::MovePosition(Vector2 position) {
    GameObject* object = GetGameObject();
    object->SetPosition({position.x, position.y, object->Position().z});
}

}  // namespace engine
