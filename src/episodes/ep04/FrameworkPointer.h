#pragma once

#include <optional>

#include "engine/Vector3.h"

namespace VTL_Episode04 {

// Where episode 4's framework pointer (its player input's pointer position) lies in the world as the
// main camera sees it, z being the depth asked for; nothing without a camera or a player input.
std::optional<engine::Vector3> FrameworkPointerWorldPoint(float depth = 0.0f);

}  // namespace VTL_Episode04
