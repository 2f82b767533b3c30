#pragma once

#include "engine/Collider2D.h"

namespace engine {

// A rectangle of size, centred on the object's position plus the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    BoxCollider2D();
    ColliderShape Shape() const override;

private:
    mutable std::vector<std::vector<Vector2>> corners_;
};

}  // namespace engine
