#pragma once

#include "adventure/Episode03.h"
#include "framework_integration/ActionMCWrapper.h"

extern template class ActionMCWrapper<adventure::Ep<3>>;

namespace Qv_Episode03 {

// Episode 3's guarded list starter.
using ActionMCWrapper = ::ActionMCWrapper<adventure::Ep<3>>;

}  // namespace Qv_Episode03
