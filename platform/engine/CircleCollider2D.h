#pragma once

#include "engine/Collider2D.h"

namespace engine {

// A circle of radius around the object's position plus the offset.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    ColliderShape Shape() const override;
};

}  // namespace engine
