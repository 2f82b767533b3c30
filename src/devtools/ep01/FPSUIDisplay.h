#pragma once

#include <string>
#include <vector>

#include "devtools/ep01/FPSCounter.h"
#include "devtools/ep01/FPSDisplayThreshold.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace VTL_Episode01 {

// A text showing a counter's frame rate ("59.87 FPS"), coloured by the first threshold that the rate
// does not exceed (the last one above them all).
class FPSUIDisplay : public engine::Component {
public:
    engine::Ref<FPSCounter> Counter;
    engine::Ref<engine::Text> UIText;
    std::string Suffix = " FPS";
    std::vector<FPSDisplayThreshold> Thresholds{{10.0f, engine::Color{1.0f, 0.0f, 0.0f, 1.0f}},
                                                {30.0f, engine::Color{1.0f, 0.92f, 0.016f, 1.0f}},
                                                {60.0f, engine::Color{0.0f, 1.0f, 0.0f, 1.0f}}};

protected:
    void Update() override;
};

}  // namespace VTL_Episode01
