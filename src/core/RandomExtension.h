#pragma once

#include "engine/Vector2.h"

namespace VTL_Episode01 {

// Random delays and durations given as a range in a 2D vector, for episode 1's tweens.
class RandomExtension {
public:
    // A random value between v.x and v.y, both included, from the engine's random range.
    static float RandomValue(engine::Vector2 v);
};

}  // namespace VTL_Episode01
