/*
 * A plain pair of floats with component-wise arithmetic, starting at zero.
 */
#pragma once

namespace engine {

// A 2D value: screen positions, sizes, ranges.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Exact comparison without tolerance, so results that differ by rounding are unequal, and NaN
    // never equals itself.
    friend bool operator==(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
    friend Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(const Vector2& a, float s) { return {a.x * s, a.y * s}; }
};

}  // namespace engine
