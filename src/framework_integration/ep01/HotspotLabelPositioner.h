#pragma once

#include "adventure/Episode01.h"
#include "framework_integration/HotspotUIPositioner.h"

extern template class HotspotUIPositioner<adventure::Ep<1>>;

namespace VTL_Episode01 {

// Episode 1's hotspot label: it always uses the main camera.
using HotspotLabelPositioner = ::HotspotUIPositioner<adventure::Ep<1>>;

}  // namespace VTL_Episode01
