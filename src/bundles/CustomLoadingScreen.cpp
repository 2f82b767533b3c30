/*
 * Covers the screen with a fade, shows loading progress on it and uncovers it after a single-mode
 * scene load. Instance finds or creates the screen, and Awake settles which copy stays and
 * subscribes it to scene loads. Both fade directions go through StartFade, which replaces a
 * running fade, and FadeCRT, which drives the alpha frame by frame and then runs the collected
 * callbacks. CurrentFadeState links these steps: requests are answered at once when their end
 * state is already reached.
 */
#include "bundles/CustomLoadingScreen.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <memory>
#include <string>

#include "bundles/BundleTypes.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Waits.h"

namespace VTL_123 {

namespace {

engine::Ref<CustomLoadingScreen>& Stored() {
    static engine::Ref<CustomLoadingScreen> stored;
    return stored;
}

}  // namespace

// Tries the registered screen, then one already in a scene, then a fresh copy of the template.
// Returns null when the template can't be loaded or holds no such component, so callers must
// check.
CustomLoadingScreen* CustomLoadingScreen::Instance() {
    if (Stored()) {
        return Stored().Get();
    }
    if (CustomLoadingScreen* found = engine::Object::FindObjectOfType<CustomLoadingScreen>(true)) {
        return found;
    }
    // The template names reflected types, so they have to be registered before it is loaded.
    RegisterBundleTypes();
    const std::shared_ptr<engine::Template> screen =
        engine::Resources::Load<engine::Template>("CustomLoadingScreen");
    engine::GameObject* copy = screen ? screen->Instantiate() : nullptr;
    return copy != nullptr ? copy->GetComponentInChildren<CustomLoadingScreen>(true) : nullptr;
}

void CustomLoadingScreen::Awake() {
    if (!Stored()) {
        Stored() = this;
    }
    // The first screen to awake keeps the slot. A later one destroys its whole object and returns
    // before subscribing, so only one screen reacts to scene loads.
    if (Stored().Get() != this) {
        engine::Log::Error("Destroying Duplicate CustomLoadingScreen");
        engine::Object::Destroy(GetGameObject());
        return;
    }
    engine::Object::KeepAcrossLoads(GetGameObject());
    // The listener holds a Ref instead of a bare pointer and looks it up on each call, because
    // nothing here removes the listener.
    const engine::Ref<CustomLoadingScreen> self(this);
    engine::SceneManager::SceneLoaded().AddListener([self](engine::Scene& scene, engine::LoadSceneMode mode) {
        if (CustomLoadingScreen* screen = self.Get()) {
            screen->OnSceneLoadedListener(scene, mode);
        }
    });
}

void CustomLoadingScreen::FadeToBlack(std::function<void()> callbackOnFadeComplete) {
    if (CurrentFadeState == FadeStateType::Black) {
        if (callbackOnFadeComplete) {
            callbackOnFadeComplete();
        }
        return;
    }
    StartFade(true, std::move(callbackOnFadeComplete));
}

void CustomLoadingScreen::FadeFromBlack(std::function<void()> callbackOnFadeComplete) {
    if (CurrentFadeState == FadeStateType::Transparent) {
        if (callbackOnFadeComplete) {
            callbackOnFadeComplete();
        }
        return;
    }
    StartFade(false, std::move(callbackOnFadeComplete));
}

void CustomLoadingScreen::StartFade(bool toBlack, std::function<void()> callback) {
    if (_crt) {
        StopRoutine(_crt);
    }
    _crt = {};
    if (callback) {
        _fadeCallbacks.push_back(std::move(callback));
    }
    // The routine runs up to its first wait inside this call, so the state tested below is already
    // the one FadeCRT has set.
    const engine::RoutineHandle handle = StartRoutine(FadeCRT(toBlack));
    // A fade of no length has ended inside StartRoutine, and its handle refers to nothing still running.
    if (CurrentFadeState == FadeStateType::FadingToBlack) {
        _crt = handle;
    }
}

engine::Routine CustomLoadingScreen::FadeCRT(bool toBlack) {
    Show(LoadingCanvas, false);
    if (!UseFadeValueAsLoadingValue) {
        SetLoadingValue(0.0f);
    }
    // This value marks a running fade in both directions; no separate state exists for fading
    // back.
    CurrentFadeState = FadeStateType::FadingToBlack;
    Show(Canvas, true);
    double t = 0.0;
    while (t < TimeToFade) {
        // With TimeToFade 2 and t 0.5, f is 0.25: alpha is 0.25 on the way to black and 0.75 on
        // the way back.
        const float f = static_cast<float>(t / TimeToFade);
        SetAlpha(toBlack ? f : 1.0f - f);
        if (UseFadeValueAsLoadingValue) {
            // Capped at 0.99 so that the bar never reads 100% merely because the fade has
            // finished.
            SetLoadingValue(std::clamp(f, 0.0f, 0.99f));
        }
        t += engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame{};
    }
    SetAlpha(toBlack ? 1.0f : 0.0f);
    if (UseFadeValueAsLoadingValue) {
        SetLoadingValue(0.99f);
    }
    if (toBlack) {
        Show(LoadingCanvas, true);
    }
    CurrentFadeState = toBlack ? FadeStateType::Black : FadeStateType::Transparent;
    if (!toBlack) {
        Show(Canvas, false);
    }
    // Cleared before the callbacks run: one that starts a new fade must not make StartFade stop
    // the routine it is being called from.
    _crt = {};
    // Oldest first: an interrupted fade's action runs before the action of the fade that replaced it.
    std::vector<std::function<void()>> callbacks;
    // Swapping empties the member first, so a callback that queues another fade's action neither
    // disturbs this loop nor gets that action run too early.
    callbacks.swap(_fadeCallbacks);
    for (const std::function<void()>& callback : callbacks) {
        callback();
    }
}

void CustomLoadingScreen::SetLoadingValue(float value) {
    if (engine::Slider* slider = LoadingSlider.Get()) {
        slider->SetValue(value);
    }
    if (engine::Text* text = LoadingText.Get()) {
        // Halves go to the even neighbour, so 12.5 shows as 12.
        const int save = std::fegetround();
        // The rounding mode belongs to the whole thread, so it is set just for nearbyint and then
        // put back.
        std::fesetround(FE_TONEAREST);
        const double percent = std::nearbyint(static_cast<double>(value) * 100.0);
        std::fesetround(save);
        text->SetText(engine::FormatInt(static_cast<std::int64_t>(percent)) + "%");
    }
}

void CustomLoadingScreen::OnSceneLoadedListener(engine::Scene&, engine::LoadSceneMode mode) {
    if (mode == engine::LoadSceneMode::Single && CurrentFadeState == FadeStateType::Black) {
        FadeFromBlack(nullptr);
    }
}

void CustomLoadingScreen::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void CustomLoadingScreen::Show(const engine::Ref<engine::Canvas>& canvas, bool shown) {
    if (engine::Canvas* c = canvas.Get()) {
        c->SetEnabled(shown);
    }
}

}  // namespace VTL_123
