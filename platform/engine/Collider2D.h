#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// A 2D box around its object's position (offset and size scaled by the object's scale). A trigger
// reports the colliders that come to overlap it instead of stopping them.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vector2 offset;
    Vector2 size{1.0f, 1.0f};

    // The box in world units: its lower-left and upper-right corners.
    void Bounds(Vector2& min, Vector2& max) const;
    bool Overlaps(const Collider2D& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
