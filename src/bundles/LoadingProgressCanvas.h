#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace VTL_123 {

// Shows the running episode's framework scene-change progress, scaled so that the held 0.9 reads as full.
class LoadingProgressCanvas : public engine::Component {
public:
    engine::Ref<engine::Slider> ProgressSlider;
    engine::Ref<engine::Text> ProgressText;
    int _episode = 0;
    float _loadingProgress = 0.0f;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace VTL_123
