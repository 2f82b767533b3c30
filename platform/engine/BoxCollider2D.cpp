/*
 * Builds the rectangle's outline on demand in a buffer the collider owns, so a returned shape is
 * good only while the collider lives and follows later calls.
 */
#include "engine/BoxCollider2D.h"

namespace engine {

BoxCollider2D::BoxCollider2D() : corners_(1, std::vector<Vector2>(4)) {}

ColliderShape BoxCollider2D::Shape() const {
    const Vector2 half = size * 0.5f;
    auto& corners = corners_.front();
    corners[0] = {-half.x, -half.y};
    corners[1] = {half.x, -half.y};
    corners[2] = {half.x, half.y};
    corners[3] = {-half.x, half.y};
    ColliderShape shape;
    shape.origin = WorldOrigin();
    shape.paths = &corners_;
    return shape;
}

}  // namespace engine
