#pragma once

#include "adventure/Episode02.h"
#include "framework_integration/ActionMCWrapper.h"

extern template class ActionMCWrapper<adventure::Ep<2>>;

namespace Qv_Episode02 {

// Episode 2's guarded list starter.
using ActionMCWrapper = ::ActionMCWrapper<adventure::Ep<2>>;

}  // namespace Qv_Episode02
