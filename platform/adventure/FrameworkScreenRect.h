#pragma once

namespace adventure {

// A rectangle on the screen: its corner, width and height in pixels.
struct FrameworkScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const FrameworkScreenRect&) const = default;
};

}  // namespace adventure
