#pragma once

#include <cstdint>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

namespace engine {

// The 2D physics of the current runtime: overlap queries on the live colliders, trigger events at
// every fixed step, and the pointer's press and release on colliders.
//
// Query results come nearest first: by the z of the collider's object (the camera looks along +z),
// then in the order the colliders were created. Layer masks hold a bit per layer (1 << layer).
//
// Triggers: at each fixed step, after FixedUpdate, every pair of live colliders of which one is a
// trigger and at least one moves with a dynamic or kinematic body (not both with the same body) is
// tested. Pairs that stopped overlapping (or lost a collider) get OnTriggerExit2D first, then new
// pairs get OnTriggerEnter2D, each in pair order (by the colliders' creation order). A pair tells
// its first collider's side, then its second's; a side is the live components of the collider's
// object and, when its body sits on another object, of the body's object, each given the other
// collider.
//
// Pointer: when mouse button 0 goes down (touch raises it through the mouse), the nearest collider
// under the pointer as the main camera sees it (the layer "Ignore Raycast" excluded) gets OnMouseDown
// on the live components of its object; when the button goes up, the collider that was pressed gets
// OnMouseUp wherever the pointer is then. Without a main camera no collider is pressed.
class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    Physics2D() = default;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius,
                                                     int layerMask = kAllLayers);

    // Shape tests, touching outlines not counted as overlapping.
    static bool ShapeContains(const ColliderShape& shape, Vector2 point);
    static bool ShapeOverlapsCircle(const ColliderShape& shape, Vector2 centre, float radius);
    static bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);

    // Colliders join when enabled and leave when disabled.
    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    // The fixed step's trigger events.
    void Step();
    // The frame's pointer events on colliders.
    void SendMouseEvents();

private:
    struct Contact {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        std::uint64_t idA = 0;
        std::uint64_t idB = 0;
    };
    static Physics2D& Current();
    template <class Hit>
    std::vector<Collider2D*> Query(int layerMask, Hit hit) const;

    std::vector<Collider2D*> colliders_;  // live, in creation order
    std::vector<Contact> contacts_;       // overlapping trigger pairs, in pair order
    std::vector<Contact> next_;
    std::vector<Contact> exits_;
    std::vector<Contact> enters_;
    Ref<Collider2D> pressed_;
};

}  // namespace engine
