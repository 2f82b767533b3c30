#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/CanvasGroup.h"

// Fades a UI panel's canvas group in (and, from episode 2 on, out) in scaled time. A fade does not stop
// another: while two run, the one stepped last sets the alpha.
template <class E>
class FadeCanvasGroup : public engine::Component {
public:
    static constexpr bool CanFadeOut = E::episode != 1;

    float FadeInDuration = 1.0f;
    float FadeOutDuration = 1.0f;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    bool HideOnStart = true;

    void FadeIn() { StartRoutine(Fade(true)); }
    void FadeOut() requires CanFadeOut { StartRoutine(Fade(false)); }

protected:
    void Start() override {
        if (HideOnStart) {
            SetAlpha(0.0f);
        }
    }

private:
    void SetAlpha(float alpha) {
        if (engine::CanvasGroup* group = CanvasGroup.Get()) {
            group->alpha = alpha;
        }
    }

    engine::Routine Fade(bool in) {
        const float duration = in ? FadeInDuration : FadeOutDuration;
        double t = 0.0;
        while (t < duration) {
            const auto f = static_cast<float>(t / duration);
            SetAlpha(in ? f : 1.0f - f);
            t += engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
        SetAlpha(in ? 1.0f : 0.0f);
    }
};
