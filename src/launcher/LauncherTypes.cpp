/*
 * Publishes the launcher and splash components to the engine's type registry and plugs two
 * launcher callbacks into lower-level code. Each registration chain ties a text name to a C++
 * member, so content refers to the text and the compiler checks the member. The callbacks run the
 * other way: the application core and the localization runtime call them, and they look up the
 * live screen at that moment. RegisterLauncherTypes drives it all, installing the callbacks on
 * each call and registering the types on the first call alone.
 */
#include "launcher/LauncherTypes.h"

#include <optional>

#include "core/ApplicationManager.h"
#include "engine/TypeBuilder.h"
#include "launcher/AndroidLoadObbSplitBuild.h"
#include "launcher/ChooseEpisodeUIManager.h"
#include "launcher/Ep01LauncherButtonTranslator.h"
#include "launcher/LauncherLoadUIManager.h"
#include "launcher/LauncherManager.h"
#include "launcher/LauncherSettingsUIManager.h"
#include "launcher/LauncherTextTranslator.h"
#include "launcher/MainMenuSelectionManager.h"
#include "launcher/SplashSceneController.h"
#include "localization/LocalizationRuntimeManager.h"
#include "media/CrossPlatformMoviePlayerInvoker.h"

namespace {

// Assigns both hooks as captureless lambdas, so they hold no pointer to a screen. Each one asks
// for the current instance when it is called, which lets the hooks be installed before a launcher
// screen exists and stay installed after it has gone.
void InstallLauncherHooks() {
    ApplicationManager::RefreshLauncherSaveListHook = [] {
        LauncherLoadUIManager* screen = LauncherLoadUIManager::Instance();
        // Without a load screen there is no list to refresh. The false result tells the caller so,
        // while true means that FetchLoadData was called.
        if (screen == nullptr) {
            return false;
        }
        screen->FetchLoadData();
        return true;
    };
    LocalizationRuntimeManager::LauncherLanguageIndexHook = []() -> std::optional<int> {
        const LauncherSettingsUIManager* settings = LauncherSettingsUIManager::Instance();
        // An empty optional means that no settings screen exists, which stays distinct from
        // language index 0. Returning a plain 0 here would make a missing screen look like a
        // choice of the first language.
        return settings != nullptr ? std::optional<int>(settings->GetLanguageIndex()) : std::nullopt;
    };
}

// Registers the splash controller and the component that shares this group. The strings are the
// names content uses, so a C++ member can be renamed freely as long as its string stays the same.
void RegisterSplash() {
    using engine::TypeRegistry;
    using Splash = SplashSceneController;
    // The flag _isLoadSystemInitialized is left out, as it is run-time state that the controller
    // resets itself. OnSaveSystemInitialized is listed as an operation, so content can raise that
    // flag by name as well as the callback passed to SaveLoadUtility.
    TypeRegistry::Component<Splash>("SplashSceneController")
        .Field("TimeBeforeMovie", &Splash::TimeBeforeMovie)
        .Field("PressKeyToContinueObject", &Splash::PressKeyToContinueObject)
        .Field("Movies", &Splash::Movies)
        .Field("VTLCanvasGroup", &Splash::VTLCanvasGroup)
        .Field("VTLFadeInTime", &Splash::VTLFadeInTime)
        .Field("UseMixerSnapshotTransition", &Splash::UseMixerSnapshotTransition)
        .Field("AudioMixerSnapshotTransitionTime", &Splash::AudioMixerSnapshotTransitionTime)
        .Field("AudioMixerSnapshot", &Splash::AudioMixerSnapshot)
        .Field("VTLMinimumWaitTime", &Splash::VTLMinimumWaitTime)
        .Field("VTLFadeOutTime", &Splash::VTLFadeOutTime)
        .Field("LoadingCanvasGroup", &Splash::LoadingCanvasGroup)
        .Field("AutosaveCanvasGroup", &Splash::AutosaveCanvasGroup)
        .Field("FadeLoadingTextRootObject", &Splash::FadeLoadingTextRootObject)
        .Field("LoadingProgressGroup", &Splash::LoadingProgressGroup)
        .Field("ProgressSlider", &Splash::ProgressSlider)
        .Field("ProgressText", &Splash::ProgressText)
        .Field("LoadingWait", &Splash::LoadingWait)
        .Operation("OnSaveSystemInitialized", &Splash::OnSaveSystemInitialized);
    using Obb = AndroidLoadObbSplitBuild;
    TypeRegistry::Component<Obb>("AndroidLoadObbSplitBuild")
        .Field("ObbIsOK", &Obb::ObbIsOK)
        .Field("DebugTimeDelayBeforeActivation", &Obb::DebugTimeDelayBeforeActivation)
        .Field("ProgressText", &Obb::ProgressText)
        .Field("SliderProgress", &Obb::SliderProgress);
}

// Registers the launcher's screens and the manager whose fields refer to them. Fields are values
// that content fills in, while operations are methods that content can call by name.
void RegisterScreens() {
    using engine::TypeRegistry;
    using Choose = ChooseEpisodeUIManager;
    TypeRegistry::Component<Choose>("ChooseEpisodeUIManager")
        .Field("AutosaveWarningPanel", &Choose::AutosaveWarningPanel)
        .Field("FullScreenBackButton", &Choose::FullScreenBackButton)
        .Field("Ep01SceneName", &Choose::Ep01SceneName)
        .Field("Ep02SceneName", &Choose::Ep02SceneName)
        .Field("Ep03SceneName", &Choose::Ep03SceneName)
        .Field("Ep04SceneName", &Choose::Ep04SceneName)
        .Operation("SetupEpisodeIndexNewGame", &Choose::SetupEpisodeIndexNewGame)
        .Operation("ChooseEpisode", &Choose::ChooseEpisode)
        .Operation("LaunchChosenEpisode", &Choose::LaunchChosenEpisode)
        .Operation("BackToMenu", &Choose::BackToMenu);
    using Load = LauncherLoadUIManager;
    // FetchLoadData is reached in two ways: by content through the name given here, and by the
    // save-list hook above. A change to it has to suit both callers.
    TypeRegistry::Component<Load>("LauncherLoadUIManager")
        .Field("Ep01GameEngine", &Load::Ep01GameEngine)
        .Field("Ep02GameEngine", &Load::Ep02GameEngine)
        .Field("Ep03GameEngine", &Load::Ep03GameEngine)
        .Field("Ep04GameEngine", &Load::Ep04GameEngine)
        .Field("Ep01LoadButtons", &Load::Ep01LoadButtons)
        .Field("Ep02LoadButtons", &Load::Ep02LoadButtons)
        .Field("Ep03LoadButtons", &Load::Ep03LoadButtons)
        .Field("Ep04LoadButtons", &Load::Ep04LoadButtons)
        .Field("Ep01Root", &Load::Ep01Root)
        .Field("Ep02Root", &Load::Ep02Root)
        .Field("Ep03Root", &Load::Ep03Root)
        .Field("Ep04Root", &Load::Ep04Root)
        .Field("BackButton", &Load::BackButton)
        .Field("HiddenBackButton", &Load::HiddenBackButton)
        .Operation("SetEpisodeLoad", &Load::SetEpisodeLoad)
        .Operation("OnBackButtonClicked", &Load::OnBackButtonClicked)
        .Operation("FetchLoadData", &Load::FetchLoadData);
    TypeRegistry::Component<LauncherManager>("LauncherManager")
        .Field("LauncherLoadUI", &LauncherManager::LauncherLoadUI)
        .Field("ChooseEpisodeUI", &LauncherManager::ChooseEpisodeUI)
        .Field("LauncherSettingsUI", &LauncherManager::LauncherSettingsUI)
        .Field("EpScreenBlockObject", &LauncherManager::EpScreenBlockObject)
        .Operation("QuitGame", &LauncherManager::QuitGame)
        .Operation("LoadScene", &LauncherManager::LoadScene);
    using Settings = LauncherSettingsUIManager;
    // The three volume operations are published without the Set prefix of their methods:
    // "MusicVolume" calls SetMusicVolume. Aligning the strings with the method names would break
    // content that uses the shorter ones.
    TypeRegistry::Component<Settings>("LauncherSettingsUIManager")
        .Field("SpeechVolumeSlider", &Settings::SpeechVolumeSlider)
        .Field("MusicVolumeSlider", &Settings::MusicVolumeSlider)
        .Field("SFXVolumeSlider", &Settings::SFXVolumeSlider)
        .Field("LanguageText", &Settings::LanguageText)
        .Field("FPSLimitCycleText", &Settings::FPSLimitCycleText)
        .Field("Ep03AudioMixer", &Settings::Ep03AudioMixer)
        .Field("AmplificationFactor", &Settings::AmplificationFactor)
        .Field("Languages", &Settings::Languages)
        .Operation("SpeechVolume", &Settings::SetSpeechVolume)
        .Operation("MusicVolume", &Settings::SetMusicVolume)
        .Operation("SFXVolume", &Settings::SetSFXVolume)
        .Operation("LoadUniversalOptions", &Settings::LoadUniversalOptions)
        .Operation("CycleLanguage", &Settings::CycleLanguage)
        .Operation("CycleFPSLimit", &Settings::CycleFPSLimit)
        .Operation("ApplySettings", &Settings::ApplySettings);
}

void RegisterLabels() {
    using engine::TypeRegistry;
    TypeRegistry::Component<LauncherTextTranslator>("LauncherTextTranslator")
        .Field("Translations", &LauncherTextTranslator::Translations);
    using Translation = Ep01LauncherButtonTranslator::ButtonTranslation;
    // A nested value type is registered as a struct, not as a component, under its dotted outer
    // and inner name. It comes ahead of the component that declares it.
    TypeRegistry::Struct<Translation>("Ep01LauncherButtonTranslator.ButtonTranslation")
        .Field("SourceImage", &Translation::SourceImage)
        .Field("TranslationSpriteState", &Translation::TranslationSpriteState);
    TypeRegistry::Component<Ep01LauncherButtonTranslator>("Ep01LauncherButtonTranslator")
        .Field("ButtonTranslations", &Ep01LauncherButtonTranslator::ButtonTranslations)
        .Operation("TranslateButton", &Ep01LauncherButtonTranslator::TranslateButton);
    // Both settings and the operation stay known by name, although Select has an empty body and
    // calling it changes nothing.
    TypeRegistry::Component<MainMenuSelectionManager>("MainMenuSelectionManager")
        .Field("ObjectToSelect", &MainMenuSelectionManager::ObjectToSelect)
        .Field("UseUpdateSelection", &MainMenuSelectionManager::UseUpdateSelection)
        .Operation("Select", &MainMenuSelectionManager::Select);
}

}  // namespace

void RegisterLauncherTypes() {
    // The hooks go in on every call, so that a caller who replaced them gets the launcher's back.
    InstallLauncherHooks();
    static bool done = false;
    // Later calls stop here, after the hooks have been put back, so no type name is registered a
    // second time.
    if (done) {
        return;
    }
    // Set before the registrations run, so a call made from within one of them would return above
    // instead of starting the list again.
    done = true;
    CrossPlatformMoviePlayerInvoker::RegisterType();
    RegisterSplash();
    RegisterScreens();
    RegisterLabels();
}
