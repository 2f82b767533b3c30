#pragma once

#include "adventure/Episode04.h"
#include "framework_integration/InteractionUIPositioner.h"

extern template class InteractionUIPositioner<adventure::Ep<4>>;

namespace VTL_Episode04 {

// Episode 4's interaction button panel.
using InteractionUIPositioner = ::InteractionUIPositioner<adventure::Ep<4>>;

}  // namespace VTL_Episode04
