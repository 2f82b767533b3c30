#pragma once

#include "adventure/Episode02.h"
#include "framework_integration/InteractionStarter.h"

extern template class InteractionStarter<adventure::Ep<2>>;

namespace VTL_Episode02 {

// Runs an interaction of episode 2 handed to it by a scene binding.
using InteractionStarter = ::InteractionStarter<adventure::Ep<2>>;

}  // namespace VTL_Episode02
