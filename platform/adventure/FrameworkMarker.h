#pragma once

#include "engine/Component.h"

namespace adventure {

// A point in a scene that characters walk to and actions refer to.
template <class E>
class FrameworkMarker : public engine::Component {};

}  // namespace adventure
