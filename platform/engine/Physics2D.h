#pragma once

#include <utility>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class Collider2D;

// What a component implements to hear that another collider came to overlap a trigger of its object (or,
// on the other side, that its object's collider entered a trigger).
class ITriggerEnter2DHandler {
public:
    virtual ~ITriggerEnter2DHandler() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

// The 2D physics step of a runtime, run after each fixed update: it finds the pairs of enabled colliders,
// at least one of them a trigger, that overlap now and did not in the step before, and sends the trigger
// enter to every enabled handler of both objects (each is told the other collider). A steady scene
// allocates nothing.
class Physics2D {
public:
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Simulate();

private:
    using Pair = std::pair<Ref<Collider2D>, Ref<Collider2D>>;

    bool WasTouching(const Collider2D& a, const Collider2D& b) const;
    static void SendEnter(Collider2D& to, Collider2D& other);

    std::vector<Collider2D*> colliders_;
    std::vector<Pair> touching_;
    std::vector<Pair> next_;
    std::vector<Pair> entered_;
};

}  // namespace engine
