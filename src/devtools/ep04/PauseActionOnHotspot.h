#pragma once

#include "devtools/PauseActionOnHotspot.h"

namespace VTL_Episode04 {

using PauseActionOnHotspot = PauseActionOnHotspotFor<adventure::Ep<4>>;

}  // namespace VTL_Episode04
