/*
 * Runs the splash scene as one coroutine that awaits smaller ones, so each stage ends before the
 * next begins. PlayMovie is the main line; movies, fades and the key store wait are awaited from
 * it, and the loading display is updated between frames. Missing interface objects are skipped, so
 * they cost the display and not the sequence.
 */
#include "launcher/SplashSceneController.h"

#include <cmath>
#include <memory>

#include "achievements/TarnwickGameServicesManager.h"
#include "core/BuildSettings.h"
#include "engine/AsyncOperation.h"
#include "engine/Log.h"
#include "engine/Memory.h"
#include "engine/NumberFormat.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Waits.h"
#include "media/CrossPlatformMoviePlayerInvoker.h"
#include "save/SaveLoadUtility.h"

void SplashSceneController::Start() {
    StartRoutine(PlayMovie());
}

engine::Routine SplashSceneController::PlayMovie() {
    if (TimeBeforeMovie > 0.0f) {
        co_await engine::WaitForSeconds{TimeBeforeMovie};
    }
    co_await PlayMovies();
    co_await FadeVTLTexture(true);
    co_await WaitForKeyStore();

    // Sign-in is started and not awaited, so the launcher load does not depend on its outcome.
    // Missing settings count as no sign-in.
    const Tarnwick::Data::BuildSettings* settings = Tarnwick::Data::BuildSettings::Instance();
    if (settings != nullptr && settings->CallGameServiceSignInAfterSplashVideos) {
        TarnwickGameServicesManager::Instance().SignIn();
    }

    const std::shared_ptr<engine::AsyncOperation> launcher =
        engine::SceneManager::LoadSceneAsync(LauncherSceneName, engine::LoadSceneMode::Single);
    // No load operation means there is nothing to wait for or activate, so the sequence ends here.
    if (launcher == nullptr) {
        co_return;
    }
    // Must directly follow the load request. Otherwise the launcher could replace this scene
    // during the waits below and cut them short.
    launcher->SetAllowActivation(false);
    if (UseMixerSnapshotTransition && AudioMixerSnapshot) {
        AudioMixerSnapshot->TransitionTo(AudioMixerSnapshotTransitionTime);
    }
    if (VTLMinimumWaitTime > 0.0f) {
        co_await engine::WaitForSeconds{VTLMinimumWaitTime};
    }
    co_await FadeLoadingProgressGroup(true);

    // With activation held, 0.9 counts as fully loaded, so progress is rescaled: 0.6 becomes about
    // 0.667 and is shown as 67%.
    while (launcher->Progress() < 0.9f) {
        const float shown = launcher->Progress() / 0.9f;
        // Whole percent, halves away from zero.
        const double percent = std::floor(static_cast<double>(shown) * 100.0 + 0.5);
        ShowProgress(shown, (engine::FormatInt(static_cast<std::int64_t>(percent)) + "%").c_str());
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing the final value, and does not run at all if loading has
    // already finished, so the full bar is set here.
    ShowProgress(1.0f, "100%");
    co_await engine::WaitForSeconds{LoadingWait};

    engine::Log::Error("GC Collect!");
    engine::Memory::CollectGarbage();
    engine::Log::Error("GC Collect Done!");
    co_await engine::NextFrame{};
    launcher->SetAllowActivation(true);
}

engine::Routine SplashSceneController::PlayMovies() {
    for (const engine::Ref<CrossPlatformMoviePlayerInvoker>& entry : Movies) {
        CrossPlatformMoviePlayerInvoker* movie = entry.Get();
        if (movie == nullptr) {
            continue;
        }
        // One flag per movie: a listener is never removed, so an earlier one must not end a later wait. It
        // is added before the request, as a movie that cannot be shown is over before PlayVideo returns.
        const auto completed = std::make_shared<bool>(false);
        // The listener shares ownership of the flag, because it stays on the movie after this
        // routine has finished.
        movie->OnPlaybackCompleted.AddListener([completed] { *completed = true; });
        movie->PlayVideo();
        while (!*completed) {
            co_await engine::WaitForFixedUpdate{};
        }
    }
}

engine::Routine SplashSceneController::WaitForKeyStore() {
    // Cleared before Initialize, as a callback that arrives during that call would otherwise have
    // its result wiped.
    _isLoadSystemInitialized = false;
    const engine::Ref<SplashSceneController> self(this);
    SaveLoadUtility::Initialize([self] {
        // The callback may come after the timeout has let the splash go on, so the reference is
        // checked first.
        if (SplashSceneController* splash = self.Get()) {
            splash->OnSaveSystemInitialized();
        }
    });
    const double giveUpAt = engine::Time::RealtimeSinceStartup() + KeyStoreReadyTimeout;
    while (!_isLoadSystemInitialized) {
        if (engine::Time::RealtimeSinceStartup() >= giveUpAt) {
            engine::Log::Error("SplashSceneController :- the key store was not ready after " +
                               engine::FormatFixed(KeyStoreReadyTimeout, 0) +
                               " seconds, going on to the launcher");
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void SplashSceneController::ShowProgress(float shown, const char* text) {
    if (engine::Slider* slider = ProgressSlider.Get()) {
        slider->SetValue(shown);
    }
    if (engine::Text* label = ProgressText.Get()) {
        label->SetText(text);
    }
}

engine::Routine SplashSceneController::FadeVTLTexture(bool fadeIn) {
    return FadeGroup(VTLCanvasGroup, fadeIn);
}

engine::Routine SplashSceneController::FadeLoadingProgressGroup(bool fadeIn) {
    return FadeGroup(LoadingProgressGroup, fadeIn);
}

engine::Routine SplashSceneController::FadeAutosaveCanvasGroup(bool fadeIn) {
    return FadeGroup(AutosaveCanvasGroup, fadeIn);
}

// The group is taken by value, so the coroutine keeps its own copy across frames. With a duration
// of 0.5 seconds, a fade-in reaches alpha 0.5 at 0.25 seconds. A duration of zero skips the loop,
// and with it the division.
engine::Routine SplashSceneController::FadeGroup(engine::Ref<engine::CanvasGroup> group, bool fadeIn) {
    const auto setAlpha = [&group](float alpha) {
        if (engine::CanvasGroup* g = group.Get()) {
            g->SetAlpha(alpha);
        }
    };
    setAlpha(fadeIn ? 0.0f : 1.0f);
    double t = 0.0;
    while (t < VTLFadeInTime) {
        const float f = static_cast<float>(t / VTLFadeInTime);
        setAlpha(fadeIn ? f : 1.0f - f);
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame{};
    }
    // The last frame usually stops short of the end, so the exact final alpha is set here.
    setAlpha(fadeIn ? 1.0f : 0.0f);
}
