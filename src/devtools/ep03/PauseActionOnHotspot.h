#pragma once

#include "devtools/PauseActionOnHotspot.h"

namespace Qv_Episode03 {

using PauseActionOnHotspot = PauseActionOnHotspotFor<adventure::Ep<3>>;

}  // namespace Qv_Episode03
