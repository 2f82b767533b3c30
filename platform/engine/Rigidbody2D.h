#pragma once

#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Vector2.h"

namespace engine {

// Makes its object and the colliders below it a body that moves. The trigger events of the 2D
// physics happen between colliders of which at least one moves with a dynamic or kinematic body.
class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
    friend constexpr EnumRange<BodyType> EnumRangeOf(BodyType) {
        return {BodyType::Dynamic, BodyType::Static};
    }

    BodyType bodyType = BodyType::Dynamic;

    bool Moves() const { return bodyType != BodyType::Static; }

    // The body's place is its object's position in the world's plane.
    Vector2 Position() const;
    // Puts the object there, keeping its depth.
    void MovePosition(Vector2 position);
};

}  // namespace engine
