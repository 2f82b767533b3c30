/*
 * Builds rotations from an axis and half the angle, combines them by quaternion product, and reads
 * Euler angles back through rotation matrix entries. The formulas expect unit quaternions, which
 * AngleAxis produces.
 */
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod can leave 360 itself after the addition of a tiny negative.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    if (length == 0.0f) {
        return Identity();
    }
    const float half = degrees * kDegToRad * 0.5f;
    // Dividing by the length lets the axis have any nonzero length: 90 degrees about (0, 0, 2)
    // gives z and w of about 0.707.
    const float s = std::sin(half) / length;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, {0, 1, 0}) * AngleAxis(xDegrees, {1, 0, 0}) * AngleAxis(zDegrees, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of the z-x-y order.
    const float m12 = 2.0f * (y * z - w * x);
    // Rounding can push the sine just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m12, -1.0f, 1.0f);
    const float ex = std::asin(sinX);
    float ey = 0.0f;
    float ez = 0.0f;
    if (std::abs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same line, so z stays 0 and y
        // takes the whole turn: Euler(90, 30, 10) reads back as about (90, 20, 0).
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    }
    return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Quaternion p{v.x, v.y, v.z, 0.0f};
    // Inverse only negates x, y and z, so a quaternion of length 2 would also scale the vector by
    // 4.
    const Quaternion r = q * p * q.Inverse();
    return {r.x, r.y, r.z};
}

}  // namespace engine
