/*
 * Draws the current time scale as a label and keeps its object across scene loads. The scale is
 * read anew at each draw, so nothing here can go stale.
 */
#include "devtools/ep04/TimescaleDisplay.h"

#include "devtools/DeveloperScreenLabel.h"
#include "engine/GameObject.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"

namespace VTL_Episode04 {

void TimescaleDisplay::Start() {
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void TimescaleDisplay::OnGUI() {
    DeveloperScreenLabel::Draw("Timescale = " +
                               engine::FormatShortest(static_cast<float>(engine::Time::TimeScale())));
}

}  // namespace VTL_Episode04
