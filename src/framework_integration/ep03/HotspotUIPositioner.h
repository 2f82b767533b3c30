#pragma once

#include "adventure/Episode03.h"
#include "framework_integration/HotspotUIPositioner.h"

extern template class HotspotUIPositioner<adventure::Ep<3>>;

namespace Qv_Episode03 {

// Episode 3's hotspot label.
using HotspotUIPositioner = ::HotspotUIPositioner<adventure::Ep<3>>;

}  // namespace Qv_Episode03
