#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

class GameObject;

// Where an object sits: position, rotation (Euler angles in degrees, z about the axis into the screen) and
// scale. Headless runs keep no hierarchy of transforms: the position and rotation are the object's place in
// the world, and the scale is its own.
class Transform : public Component {
public:
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    // The object's transform; one is added to an object that has none.
    static Transform& Of(GameObject& object);
    // The object's position; the origin for an object without a transform.
    static Vector3 PositionOf(const GameObject& object);
};

}  // namespace engine
