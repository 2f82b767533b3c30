#pragma once

#include "adventure/Episode02.h"
#include "framework_integration/InteractionUIPositioner.h"

extern template class InteractionUIPositioner<adventure::Ep<2>>;

namespace VTL_Episode02 {

// Episode 2's interaction button panel.
using InteractionUIPositioner = ::InteractionUIPositioner<adventure::Ep<2>>;

}  // namespace VTL_Episode02
