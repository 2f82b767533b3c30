#include "engine/Collider2D.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace engine {

void Collider2D::Bounds(Vector2& min, Vector2& max) const {
    const Transform* transform = GetGameObject()->GetComponent<Transform>();
    const Vector3 position = transform != nullptr ? transform->position : Vector3{};
    const Vector3 scale = transform != nullptr ? transform->localScale : Vector3{1.0f, 1.0f, 1.0f};
    const float centreX = position.x + offset.x * scale.x;
    const float centreY = position.y + offset.y * scale.y;
    const float halfWidth = std::abs(size.x * scale.x) * 0.5f;
    const float halfHeight = std::abs(size.y * scale.y) * 0.5f;
    min = {centreX - halfWidth, centreY - halfHeight};
    max = {centreX + halfWidth, centreY + halfHeight};
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    Vector2 aMin;
    Vector2 aMax;
    Vector2 bMin;
    Vector2 bMax;
    Bounds(aMin, aMax);
    other.Bounds(bMin, bMax);
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

void Collider2D::OnEnable() {
    if (Runtime::HasCurrent()) {
        Runtime::Current().GetPhysics2D().Register(*this);
    }
}

void Collider2D::OnDisable() {
    if (Runtime::HasCurrent()) {
        Runtime::Current().GetPhysics2D().Unregister(*this);
    }
}

}  // namespace engine
