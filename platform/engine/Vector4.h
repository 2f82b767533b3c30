#pragma once

namespace engine {

// Four floats, as shaders take vector inputs.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend bool operator==(const Vector4&, const Vector4&) = default;
};

}  // namespace engine
