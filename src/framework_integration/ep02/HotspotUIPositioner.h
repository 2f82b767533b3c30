#pragma once

#include "adventure/Episode02.h"
#include "framework_integration/HotspotUIPositioner.h"

extern template class HotspotUIPositioner<adventure::Ep<2>>;

namespace VTL_Episode02 {

// Episode 2's hotspot label.
using HotspotUIPositioner = ::HotspotUIPositioner<adventure::Ep<2>>;

}  // namespace VTL_Episode02
