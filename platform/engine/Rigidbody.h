#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

// A 3D rigid body. Objects carry no pose of their own here, so the body holds its object's position
// and rotation (Euler angles in degrees) beside its velocity.
class Rigidbody : public Component {
public:
    Vector3 position;
    Vector3 eulerAngles;
    Vector3 velocity;
};

}  // namespace engine
