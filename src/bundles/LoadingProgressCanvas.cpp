/*
 * Picks an episode once in Awake, then copies its scaled progress to slider and text each frame
 * until it is full.
 */
#include "bundles/LoadingProgressCanvas.h"

#include <algorithm>
#include <cmath>

#include "bundles/EpisodeSceneChangeProgress.h"
#include "engine/NumberFormat.h"

namespace VTL_123 {

void LoadingProgressCanvas::Awake() {
    // There is no break, so the highest episode with a scene changer wins.
    for (int episode = 1; episode <= 4; ++episode) {
        if (EpisodeSceneChangeProgress::HasSceneChanger(episode)) {
            _episode = episode;
        }
    }
}

void LoadingProgressCanvas::Update() {
    // An exact comparison works because std::min below yields exactly 1.0f; from then on the
    // display stays full.
    if (_loadingProgress == 1.0f) {
        return;
    }
    if (_episode >= 1 && _episode <= 4) {
        _loadingProgress = EpisodeSceneChangeProgress::LoadingProgress(_episode);
    }
    // A raw 0.45 becomes 0.5 and shows as 50%.
    _loadingProgress = std::min(_loadingProgress / 0.9f, 1.0f);
    if (engine::Slider* slider = ProgressSlider.Get()) {
        slider->SetValue(_loadingProgress);
    }
    if (engine::Text* text = ProgressText.Get()) {
        // Whole percent, halves rounded up.
        const double percent = std::floor(static_cast<double>(_loadingProgress) * 100.0 + 0.5);
        text->SetText(engine::FormatInt(static_cast<std::int64_t>(percent)) + "%");
    }
}

}  // namespace VTL_123
