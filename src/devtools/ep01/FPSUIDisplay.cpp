/*
 * Copies the counter's latest average into the text each frame and picks a colour from the
 * threshold list.
 */
#include "devtools/ep01/FPSUIDisplay.h"

#include "engine/NumberFormat.h"

namespace VTL_Episode01 {

void FPSUIDisplay::Update() {
    const FPSCounter* counter = Counter.Get();
    engine::Text* text = UIText.Get();
    if (counter == nullptr || text == nullptr) {
        return;
    }
    const float fps = counter->FPS();
    text->SetText(engine::FormatFixed(fps, 2) + Suffix);
    if (Thresholds.empty()) {
        return;
    }
    // The first match wins, so the list must be in ascending order. With the defaults 45 passes
    // over 10 and 30 and takes the colour of 60; 75 matches none and falls through to the last
    // colour.
    for (const FPSDisplayThreshold& threshold : Thresholds) {
        if (threshold.Threshold >= fps) {
            text->color = threshold.Color;
            return;
        }
    }
    text->color = Thresholds.back().Color;
}

}  // namespace VTL_Episode01
