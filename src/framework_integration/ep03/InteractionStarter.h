#pragma once

#include "adventure/Episode03.h"
#include "framework_integration/InteractionStarter.h"

extern template class InteractionStarter<adventure::Ep<3>>;

namespace Qv_Episode03 {

// Runs an interaction of episode 3 handed to it by a scene binding.
using InteractionStarter = ::InteractionStarter<adventure::Ep<3>>;

}  // namespace Qv_Episode03
