/*
 * Ties a collider to its object's position and to the current runtime's 2D physics: enabling adds
 * it there, disabling removes it, and a point test runs on the outline that the subclass's Shape
 * gives at that moment.
 */
#include "engine/Collider2D.h"

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/Runtime.h"

namespace engine {

Vector2 Collider2D::WorldOrigin() const {
    const Vector3 position = GetGameObject()->Position();
    return Vector2{position.x, position.y} + offset;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return GetGameObject()->GetComponentInParent<Rigidbody2D>();
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return Physics2D::ShapeContains(Shape(), point);
}

void Collider2D::OnEnable() {
    Runtime::Current().GetPhysics2D().Add(*this);
}

void Collider2D::OnDisable() {
    Runtime::Current().GetPhysics2D().Remove(*this);
}

}  // namespace engine
