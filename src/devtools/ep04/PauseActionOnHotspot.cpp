#include "devtools/ep04/PauseActionOnHotspot.h"

#include "adventure/Episode04.h"
#include "devtools/HotspotTimeScale.h"

namespace VTL_Episode04 {

namespace {
using TimeScale = HotspotTimeScale<adventure::Ep<4>>;
}  // namespace

void PauseActionOnHotspot::Start() {
    TimeScale::Listen();
}

void PauseActionOnHotspot::OnHotspotInteractSelected(adventure::FrameworkHotspot<adventure::Ep<4>>&,
                                                     const adventure::FrameworkButton&) {
    TimeScale::Set(TimeScale::kSelected);
}

void PauseActionOnHotspot::OnHotspotInteractDeselected(adventure::FrameworkHotspot<adventure::Ep<4>>&,
                                                       const adventure::FrameworkButton&) {
    TimeScale::Set(TimeScale::kDeselected);
}

}  // namespace VTL_Episode04
