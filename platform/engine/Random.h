#pragma once

#include <cstdint>

#include "engine/Vector2.h"

namespace engine {

// The engine's random numbers: one seeded generator, so a run with the same seed repeats itself.
// The runtime seeds it from its options.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Inclusive of both ends.
    static float Range(float min, float max);
    // min inclusive, max exclusive; min when the range is empty.
    static int Range(int min, int max);
    // 0 to 1, both inclusive.
    static float Value();
    static Vector2 InsideUnitCircle();
};

}  // namespace engine
