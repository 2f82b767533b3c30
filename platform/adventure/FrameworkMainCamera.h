#pragma once

#include "engine/Component.h"

namespace adventure {

// The camera the copy draws its scene through.
template <class E>
class FrameworkMainCamera : public engine::Component {};

}  // namespace adventure
