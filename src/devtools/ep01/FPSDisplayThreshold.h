#pragma once

#include "engine/ui/Color.h"

namespace VTL_Episode01 {

// A frame rate up to which the frame-rate text takes the colour.
struct FPSDisplayThreshold {
    float Threshold = 0.0f;
    engine::Color Color;
};

}  // namespace VTL_Episode01
