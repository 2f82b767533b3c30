#pragma once

#include "engine/Component.h"

namespace adventure {

// The on-screen cursor of the copy; the system enables and disables it with its input mode.
template <class E>
class FrameworkPlayerCursor : public engine::Component {};

}  // namespace adventure
