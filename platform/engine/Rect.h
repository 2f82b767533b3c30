#pragma once

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size. A camera's viewport is one, in
// fractions of the screen.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

}  // namespace engine
