#include "save/AutoSaveIcon.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Waits.h"
#include "engine/ui/Image.h"

void AutoSaveIcon::Awake() {
    _spriteRenderer = GetComponent<engine::Image>();
}

void AutoSaveIcon::DisplayIcon() {
    FadeTo(1.0f);
}

void AutoSaveIcon::HideIcon() {
    FadeTo(0.0f);
}

void AutoSaveIcon::FadeTo(float alpha) {
    if (_spriteRenderer == nullptr) {
        return;
    }
    StopRoutine(_fade);
    _fade = StartRoutine(Fade(_spriteRenderer->color.a, alpha));
}

// A fade starts from the alpha the sprite has, and runs on the game clock like the framework's faders.
engine::Routine AutoSaveIcon::Fade(float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < FadeTime) {
        co_await engine::NextFrame{};
        elapsed += static_cast<float>(engine::Time::DeltaTime());
        const float t = FadeTime > 0.0f ? std::clamp(elapsed / FadeTime, 0.0f, 1.0f) : 1.0f;
        _spriteRenderer->color.a = from + (to - from) * t;
    }
    _spriteRenderer->color.a = to;
    _fade = {};
}
