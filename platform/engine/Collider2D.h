#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class Rigidbody2D;

// A collider's outline in the world: a circle, or paths of points relative to an origin. A path of
// fewer than three points has no area: nothing overlaps it.
struct ColliderShape {
    bool isCircle = false;
    Vector2 centre;
    float radius = 0.0f;
    Vector2 origin;
    const std::vector<std::vector<Vector2>>* paths = nullptr;
};

// A 2D area of an object that the physics queries, the trigger events and the pointer events on
// colliders find. It is found while it is enabled on an active object; a trigger reports objects
// entering and leaving it instead of blocking them.
class Collider2D : public Component {
public:
    bool isTrigger = false;
    // Shift of the outline from the object's position.
    Vector2 offset;

    // The body the collider moves with: one on its object or on a parent; nothing for a static
    // collider.
    Rigidbody2D* AttachedRigidbody() const;
    // The outline at the object's current position.
    virtual ColliderShape Shape() const = 0;
    bool OverlapPoint(Vector2 point) const;

protected:
    // The object's position plus the offset.
    Vector2 WorldOrigin() const;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
