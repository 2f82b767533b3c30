#include "devtools/ep03/PauseActionOnHotspot.h"

#include "adventure/Episode03.h"
#include "devtools/HotspotTimeScale.h"

namespace Qv_Episode03 {

namespace {
using TimeScale = HotspotTimeScale<adventure::Ep<3>>;
}  // namespace

void PauseActionOnHotspot::Start() {
    TimeScale::Listen();
}

void PauseActionOnHotspot::OnHotspotInteractSelected(adventure::FrameworkHotspot<adventure::Ep<3>>&,
                                                     const adventure::FrameworkButton&) {
    TimeScale::Set(TimeScale::kSelected);
}

void PauseActionOnHotspot::OnHotspotInteractDeselected(adventure::FrameworkHotspot<adventure::Ep<3>>&,
                                                       const adventure::FrameworkButton&) {
    TimeScale::Set(TimeScale::kDeselected);
}

}  // namespace Qv_Episode03
