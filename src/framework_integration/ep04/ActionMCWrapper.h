#pragma once

#include "adventure/Episode04.h"
#include "framework_integration/ActionMCWrapper.h"

extern template class ActionMCWrapper<adventure::Ep<4>>;

namespace Qv_Episode04 {

// Episode 4's guarded list starter.
using ActionMCWrapper = ::ActionMCWrapper<adventure::Ep<4>>;

}  // namespace Qv_Episode04
