#pragma once

#include "engine/Component.h"

namespace Qv_Episode03 {

// A component of episode 3's framework copy kept for its scenes' sake: no fields, no operations.
class MoviePlayer : public engine::Component {};

}  // namespace Qv_Episode03
