/*
 * Fades the color of one graphic over time in routines: in, out, or in, a wait and out again.
 */
#include "ui/ep01/UIFade.h"

#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace VTL_Episode01 {

namespace {

engine::Color Blend(const engine::Color& from, const engine::Color& to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
            from.a + (to.a - from.a) * f};
}

}  // namespace

// Each graphic type is tried in turn for its color. An unset reference or another type gives null,
// and the fades then change nothing.
engine::Color* UIFade::GraphicColor() const {
    engine::Component* graphic = UIGraphic.Get();
    if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
        return &image->color;
    }
    if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) {
        return &raw->color;
    }
    if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
        return &text->color;
    }
    return nullptr;
}

void UIFade::StartFadeIn() {
    StartRoutine(FadeTo(FadeInColor, FadeInTime));
}

void UIFade::StartFadeOut() {
    StartRoutine(FadeTo(FadeOutColor, FadeOutTime));
}

void UIFade::StartFadeInOut() {
    StartRoutine(FadeInOut());
}

engine::Routine UIFade::FadeTo(engine::Color target, float duration) {
    const engine::Color* color = GraphicColor();
    // The start color is read once, so the blend is linear. With a duration of 2 and t at 0.5, a
    // red going from 0 to 1 stands at 0.25.
    const engine::Color start = color != nullptr ? *color : engine::Color{};
    double t = 0.0;
    while (t < duration) {
        if (engine::Color* c = GraphicColor()) {
            *c = Blend(start, target, static_cast<float>(t / duration));
        }
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop ends without writing the full blend, so the exact target is set here, at once when
    // the duration is 0.
    if (engine::Color* c = GraphicColor()) {
        *c = target;
    }
}

engine::Routine UIFade::FadeInOut() {
    co_await FadeTo(FadeInColor, FadeInTime);
    co_await engine::WaitForSeconds{FadeInOutWaitTime};
    co_await FadeTo(FadeOutColor, FadeOutTime);
}

}  // namespace VTL_Episode01
