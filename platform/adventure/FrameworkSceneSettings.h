#pragma once

#include "engine/Component.h"

namespace adventure {

// Per-scene framework settings, on the scene's engine object.
template <class E>
class FrameworkSceneSettings : public engine::Component {};

}  // namespace adventure
