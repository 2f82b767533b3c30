#pragma once

#include "engine/Vector2.h"

namespace episodes {

// The accumulated main-texture scroll that the UV panners share; it grows without wrapping.
struct UVScroll {
    engine::Vector2 UvAccumulatedOffset;
    engine::Vector2 UVSpeed{1.0f, 0.0f};
    float UVSpeedAmplitude = 1.0f;
    // Degrees.
    float Angle = 0.0f;
    bool ExecuteInEditMode = false;

    // Advances by one frame and gives the new offset.
    engine::Vector2 Advance(float deltaTime) {
        UvAccumulatedOffset = UvAccumulatedOffset + UVSpeed * (UVSpeedAmplitude * deltaTime);
        return UvAccumulatedOffset;
    }
    void SetUVSpeedFromAngle();
};

}  // namespace episodes
