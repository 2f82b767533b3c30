#pragma once

#include "adventure/Episode03.h"
#include "framework_integration/InteractionUIPositioner.h"

extern template class InteractionUIPositioner<adventure::Ep<3>>;

namespace Qv_Episode03 {

// Episode 3's interaction button panel.
using InteractionUIPositioner = ::InteractionUIPositioner<adventure::Ep<3>>;

}  // namespace Qv_Episode03
