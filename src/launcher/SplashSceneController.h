#pragma once

#include <memory>
#include <vector>

#include "engine/AudioMixerSnapshot.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class CrossPlatformMoviePlayerInvoker;

// The splash scene's one sequence: the intro movies one after another, the title faded in, the key
// store initialised and ready, the optional game-services sign-in, then the launcher loaded in the
// background with its activation held until a minimum wait and the progress display have passed.
class SplashSceneController : public engine::Component {
public:
    // A key store that is not ready after this many seconds of real time is reported and the splash
    // goes on, so that a broken store cannot keep the player on the splash for ever.
    static constexpr double KeyStoreReadyTimeout = 10.0;
    static constexpr const char* LauncherSceneName = "Launcher";

    float TimeBeforeMovie = 0.0f;
    engine::Ref<engine::GameObject> PressKeyToContinueObject;
    std::vector<engine::Ref<CrossPlatformMoviePlayerInvoker>> Movies;
    engine::Ref<engine::CanvasGroup> VTLCanvasGroup;
    float VTLFadeInTime = 0.5f;
    bool UseMixerSnapshotTransition = true;
    float AudioMixerSnapshotTransitionTime = 0.5f;
    std::shared_ptr<engine::AudioMixerSnapshot> AudioMixerSnapshot;
    float VTLMinimumWaitTime = 2.0f;
    float VTLFadeOutTime = 0.5f;
    engine::Ref<engine::CanvasGroup> LoadingCanvasGroup;
    engine::Ref<engine::CanvasGroup> AutosaveCanvasGroup;
    bool _isLoadSystemInitialized = false;
    engine::Ref<engine::GameObject> FadeLoadingTextRootObject;
    engine::Ref<engine::CanvasGroup> LoadingProgressGroup;
    engine::Ref<engine::Slider> ProgressSlider;
    engine::Ref<engine::Text> ProgressText;
    float LoadingWait = 0.1f;

    engine::Routine PlayMovie();
    engine::Routine FadeVTLTexture(bool fadeIn);
    engine::Routine FadeLoadingProgressGroup(bool fadeIn);
    engine::Routine FadeAutosaveCanvasGroup(bool fadeIn);
    void OnSaveSystemInitialized() { _isLoadSystemInitialized = true; }

protected:
    void Start() override;

private:
    engine::Routine FadeGroup(engine::Ref<engine::CanvasGroup> group, bool fadeIn);
    engine::Routine PlayMovies();
    engine::Routine WaitForKeyStore();
    void ShowProgress(float shown, const char* text);
};
