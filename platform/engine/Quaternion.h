#pragma once

#include "engine/Vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply about z first, then x, then y, so that a 2D
// object's turn in the screen plane is its z angle alone.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);

    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    // Angles in [0, 360), as the Euler order above reads them back.
    Vector3 EulerAngles() const;

    // a * b: b first, then a.
    friend Quaternion operator*(const Quaternion& a, const Quaternion& b);
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
};

}  // namespace engine
