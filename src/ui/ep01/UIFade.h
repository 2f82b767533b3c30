#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Color.h"

namespace VTL_Episode01 {

// Fades a UI graphic's colour (an image, raw image or text) to a fade-in colour, to a fade-out colour, or in,
// held and out, in scaled time.
class UIFade : public engine::Component {
public:
    engine::Ref<engine::Component> UIGraphic;
    float FadeInTime = 1.0f;
    engine::Color FadeInColor{1.0f, 1.0f, 1.0f, 1.0f};
    float FadeOutTime = 1.0f;
    engine::Color FadeOutColor{1.0f, 1.0f, 1.0f, 0.0f};
    float FadeInOutWaitTime = 1.0f;

    void StartFadeIn();
    void StartFadeOut();
    void StartFadeInOut();

private:
    engine::Routine FadeTo(engine::Color target, float duration);
    engine::Routine FadeInOut();
    engine::Color* GraphicColor() const;
};

}  // namespace VTL_Episode01
