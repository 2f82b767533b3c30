/*
 * Three floats with component-wise arithmetic, enough to blend two positions as from + (to - from)
 * * t.
 */
#pragma once

namespace engine {

// A 3D value: positions and directions.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Exact comparison, so nearly equal positions differ, and a NaN component makes any comparison
    // false.
    friend bool operator==(const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
};

}  // namespace engine
