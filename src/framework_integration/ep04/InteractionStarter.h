#pragma once

#include "adventure/Episode04.h"
#include "framework_integration/InteractionStarter.h"

extern template class InteractionStarter<adventure::Ep<4>>;

namespace VTL_Episode04 {

// Runs an interaction of episode 4 handed to it by a scene binding.
using InteractionStarter = ::InteractionStarter<adventure::Ep<4>>;

}  // namespace VTL_Episode04
