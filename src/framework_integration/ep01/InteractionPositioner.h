#pragma once

#include "adventure/Episode01.h"
#include "framework_integration/InteractionUIPositioner.h"

extern template class InteractionUIPositioner<adventure::Ep<1>>;

namespace VTL_Episode01 {

// Episode 1's interaction button panel.
using InteractionPositioner = ::InteractionUIPositioner<adventure::Ep<1>>;

}  // namespace VTL_Episode01
