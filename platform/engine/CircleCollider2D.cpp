/*
 * Describes the circle by value, so the returned shape refers to nothing in the collider.
 */
#include "engine/CircleCollider2D.h"

namespace engine {

ColliderShape CircleCollider2D::Shape() const {
    ColliderShape shape;
    shape.isCircle = true;
    shape.centre = WorldOrigin();
    shape.radius = radius;
    return shape;
}

}  // namespace engine
