#pragma once

#include "adventure/Episode04.h"
#include "framework_integration/HotspotUIPositioner.h"

extern template class HotspotUIPositioner<adventure::Ep<4>>;

namespace VTL_Episode04 {

// Episode 4's hotspot label.
using HotspotUIPositioner = ::HotspotUIPositioner<adventure::Ep<4>>;

}  // namespace VTL_Episode04
