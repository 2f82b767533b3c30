/*
 * Runs a sprite's alpha between 0 and 1 over a set time. FadeIn and FadeOut both start the Fade
 * routine, which writes through SetAlpha once per frame to the renderer found in Awake; without a
 * renderer the fades still run but change nothing.
 */
#include "episodes/effects/VTLSpriteFader.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace episodes {

template <int Episode>
void VTLSpriteFader<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<VTLSpriteFader>(name)
        .Field("FadeInDuration", &VTLSpriteFader::FadeInDuration)
        .Field("FadeOutDuration", &VTLSpriteFader::FadeOutDuration)
        .Field("HideOnStart", &VTLSpriteFader::HideOnStart)
        .Operation("FadeIn", &VTLSpriteFader::FadeIn)
        .Operation("FadeOut", &VTLSpriteFader::FadeOut);
}

template <int Episode>
void VTLSpriteFader<Episode>::Awake() {
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

template <int Episode>
void VTLSpriteFader<Episode>::Start() {
    if constexpr (Episode == 4) {
        if (HideOnStart) {
            SetAlpha(0.0f);
        }
    }
}

template <int Episode>
void VTLSpriteFader<Episode>::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) {
        // The whole colour is replaced, so a tint set on the sprite is lost at the first write.
        sprite->color = {1.0f, 1.0f, 1.0f, alpha};
    }
}

template <int Episode>
void VTLSpriteFader<Episode>::FadeIn() {
    StartRoutine(Fade(true));
}

template <int Episode>
void VTLSpriteFader<Episode>::FadeOut() {
    StartRoutine(Fade(false));
}

template <int Episode>
engine::Routine VTLSpriteFader<Episode>::Fade(bool in) {
    const float duration = in ? FadeInDuration : FadeOutDuration;
    float time = 0.0f;
    // A duration of zero or less skips the loop, which avoids the division and goes straight to
    // the end value.
    while (time < duration) {
        // With a duration of 2 and time 0.5, alpha is 0.25 fading in and 0.75 fading out.
        SetAlpha(in ? time / duration : 1.0f - time / duration);
        time += static_cast<float>(engine::Time::DeltaTime());
        co_await engine::NextFrame{};
    }
    // The loop ends without writing its last value, so this sets the exact end.
    SetAlpha(in ? 1.0f : 0.0f);
}

template class VTLSpriteFader<3>;
template class VTLSpriteFader<4>;

}  // namespace episodes
