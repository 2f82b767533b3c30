/*
 * Turns Angle in degrees into a UVSpeed of length one; 90 gives about (0, 1).
 */
#include "episodes/materials/UVScroll.h"

#include <cmath>
#include <numbers>

namespace episodes {

void UVScroll::SetUVSpeedFromAngle() {
    const float radians = Angle * std::numbers::pi_v<float> / 180.0f;
    UVSpeed = {std::cos(radians), std::sin(radians)};
}

}  // namespace episodes
