/*
 * Holds application-wide state: target platform, active episode, focus, permission to quit and the
 * number of pause requests. Instance creates the manager on demand, and CStart hooks it to scene
 * loads, which re-evaluate the active episode. Focus changes feed the counted pause, and the pause
 * and quit paths raise the save event before they request a flush. Work on an adventure framework
 * goes through FrameworkCopyAccess, which is probed episode by episode because the copy that is
 * present decides where a call goes.
 */
#include "core/ApplicationManager.h"

#include "core/TargetPlatformExtensions.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "framework_integration/CrossEpisodeFrameworkUtility.h"
#include "framework_integration/FrameworkCopyAccess.h"
#include "localization/LocalizationDataManager.h"
#include "localization/UniversalOptions.h"

ApplicationManager& ApplicationManager::Instance() {
    return EnsureInstance();
}

// Looks at the stored reference, then for a manager in the scenes, and creates one last. CStart is
// called here only for a created manager; a found one is just adopted.
ApplicationManager& ApplicationManager::EnsureInstance() {
    if (ApplicationManager* existing = _instance.Get()) {
        return *existing;
    }
    if (auto* found = engine::Object::FindObjectOfType<ApplicationManager>()) {
        _instance = found;
        return *found;
    }
    auto* created =
        engine::GameObject::Create(std::string(ForcedObjectName))->AddComponent<ApplicationManager>();
    // Stored before CStart, whose initialization event may reach code that calls Instance; without
    // the reference that call would have to search again.
    _instance = created;
    created->CStart();
    return *created;
}

// Asks without creating, for callers that must not bring a manager to life, such as during
// shutdown. A pending destroy of the component or of its object already counts as absent.
bool ApplicationManager::HasRawInstance() {
    const ApplicationManager* manager = _instance.Get();
    return manager != nullptr && !manager->IsDestroyPending() &&
           !manager->GetGameObject()->IsDestroyPending();
}

void ApplicationManager::CStart() {
    engine::Object::KeepAcrossLoads(this);
    _currentTargetPlatform = TargetPlatformExtensions::IfDefBuildPlatform();
    engine::SceneManager::SceneLoaded().AddListener(
        [self = engine::Ref<ApplicationManager>(this)](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (ApplicationManager* manager = self.Get()) {
                manager->OnSceneLoaded(scene, mode);
            }
        });
    // Options are loaded before the event, so its listeners can already read them.
    LoadUniversalOptions(false);
    OnApplicationManagerInitialized.Invoke(this);
}

void ApplicationManager::SetCurrentTargetPlatform(TargetPlatform platform) {
    const TargetPlatform old = _currentTargetPlatform;
    _currentTargetPlatform = platform;
    OnTargetPlatformChanged.Invoke(old, platform);
}

// Steps through the values 0 to 7 and wraps: 7 becomes (7 + 1) % 8 = 0.
void ApplicationManager::TestChangeCurrentTargetPlatform() {
    SetCurrentTargetPlatform(static_cast<TargetPlatform>((static_cast<int>(_currentTargetPlatform) + 1) % 8));
}

// OnCanQuit fires only on the change from false to true; repeating the same value does nothing.
void ApplicationManager::SetCanQuit(bool canQuit) {
    if (canQuit == _canQuit) {
        return;
    }
    _canQuit = canQuit;
    if (canQuit) {
        OnCanQuit.Invoke();
    }
}

// Without the forced check this returns the result of the last evaluation. Forcing it creates the
// manager if needed and evaluates the active scene now; with no active scene the old value stays.
int ApplicationManager::GetCurrentActiveEpisode(bool doForceCheck) {
    if (doForceCheck) {
        ApplicationManager& manager = EnsureInstance();
        if (const engine::Scene* active = engine::SceneManager::GetActiveScene()) {
            manager.CheckForActiveEpisode(*active, engine::LoadSceneMode::Single);
        }
    }
    return _activeEpisode;
}

void ApplicationManager::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode) {
    CheckForActiveEpisode(scene, mode);
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    engine::Log::Error("TNW - ApplicationManager - OnAfterChangeScene " +
                       (active != nullptr ? active->Name() : ""));
}

// The result is 0 for the main menu, 1 to 4 for the lowest episode that has a player, and -1 when
// neither applies. The menu's name is tested first, so it wins even if a player exists.
void ApplicationManager::CheckForActiveEpisode(const engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.Name() == MAIN_MENU_SCENE_NAME) {
        _activeEpisode = 0;
        return;
    }
    for (int episode = 1; episode <= 4; ++episode) {
        if (FrameworkCopyAccess::HasPlayer(episode)) {
            _activeEpisode = episode;
            return;
        }
    }
    _activeEpisode = -1;
}

// Requests are counted so that several callers can overlap: after two pauses, the first resume
// leaves the count at 1 and the framework paused. Only the step from 0 to 1 sets the paused state,
// on the first episode that has a state handler.
void ApplicationManager::PauseAdventureFramework(bool pause) {
    ApplicationManager& manager = Instance();
    if (pause) {
        ++manager._pauseRequestCount;
        if (manager._pauseRequestCount != 1) {
            return;
        }
        engine::Log::Error("ApplicationManager :- Pause Qv Passed");
        for (int episode = 1; episode <= 4; ++episode) {
            if (FrameworkCopyAccess::HasStateHandler(episode)) {
                FrameworkCopyAccess::SetPausedState(episode);
                return;
            }
        }
        return;
    }
    // Held at zero, so a surplus resume can't cancel a later pause. Even at zero, an open pause
    // menu keeps the framework paused.
    manager._pauseRequestCount = manager._pauseRequestCount > 0 ? manager._pauseRequestCount - 1 : 0;
    if (manager._pauseRequestCount == 0 && !CrossEpisodeFrameworkUtility::ArePauseMenusOn()) {
        RestoreFramework();
    }
}

void ApplicationManager::RestoreFramework() {
    engine::Log::Error("ApplicationManager :- Resume Qv Passed");
    for (int episode = 1; episode <= 4; ++episode) {
        if (!FrameworkCopyAccess::HasStateHandler(episode)) {
            continue;
        }
        // Episode 1 needs its scene settings unpaused before the state is restored if time still
        // stands at zero.
        if (episode == 1 && engine::Time::TimeScale() == 0.0) {
            FrameworkCopyAccess::UnpauseSceneSettingsWithPlayerInputTimeScale();
        }
        FrameworkCopyAccess::RestoreLastNonPausedState(episode);
        return;
    }
}

// Repeated reports of the same focus are dropped; otherwise two losses followed by one gain would
// leave a pause request behind.
void ApplicationManager::ExternalApplicationFocusEventInvoke(bool hasFocus) {
    if (hasFocus == _isApplicationFocused) {
        return;
    }
    _isApplicationFocused = hasFocus;
    OnApplicationFocusChange.Invoke(hasFocus);
    PauseAdventureFramework(!hasFocus);
}

void ApplicationManager::ExternalInvokeSavePrePause() {
    OnInvokeSavePreQuitEvent.Invoke();
    RequestFlush(false);
}

void ApplicationManager::ExternalInvokeSavePreQuit() {
    OnInvokeSavePreQuitEvent.Invoke();
    RequestFlush(true);
}

// Quit listeners run before the save event, so what they change can still be included in the flush
// that follows.
void ApplicationManager::ExternalOnWillQuit() {
    OnApplicationQuitEvent.Invoke();
    ExternalInvokeSavePreQuit();
}

// The hook is optional; with none installed the save event is still raised but no flush is
// requested.
void ApplicationManager::RequestFlush(bool isQuitting) {
    if (ForceFlushHook) {
        ForceFlushHook(isQuitting);
    }
}

void ApplicationManager::OnApplicationFocus(bool focused) {
    ExternalApplicationFocusEventInvoke(focused);
    // Away from standalone platforms, losing focus also saves. The test uses the current target
    // platform, so SetCurrentTargetPlatform influences it.
    if (!focused && !TargetPlatformExtensions::IsStandalonePlatform(_currentTargetPlatform)) {
        ExternalInvokeSavePrePause();
    }
}

void ApplicationManager::OnApplicationQuit() {
    ExternalInvokeSavePrePause();
}

// The save list is refreshed before leaving. An episode with a player changes scene through its
// own framework, with episode 4 asked first; the engine loads the menu directly only when no
// player is found.
void ApplicationManager::GoToMainMenu() {
    if (RefreshLauncherSaveListHook) {
        RefreshLauncherSaveListHook();
    }
    for (int episode : {4, 1, 2, 3}) {
        if (FrameworkCopyAccess::HasPlayer(episode)) {
            FrameworkCopyAccess::ChangeSceneByName(episode, MAIN_MENU_SCENE_NAME.data());
            return;
        }
    }
    engine::SceneManager::LoadScene(MAIN_MENU_SCENE_NAME, engine::LoadSceneMode::Single);
}

// Universal options are reloaded by force first, then each episode with a save system gathers its
// files before reloading its options.
void ApplicationManager::ReloadAdventureFramework() {
    LoadUniversalOptions(true);
    for (int episode = 1; episode <= 4; ++episode) {
        if (!FrameworkCopyAccess::HasSaveSystem(episode)) {
            continue;
        }
        if (episode == 4) {
            engine::Log::Error("AplicationManager  :- ReloadQv() Ep4 ");
        }
        FrameworkCopyAccess::GatherSaveFiles(episode);
        // Episode 1 is reloaded only if its options exist; the other episodes skip that test.
        if (episode != 1 || FrameworkCopyAccess::HasOptions(episode)) {
            FrameworkCopyAccess::ReloadOptions(episode);
        }
    }
}

// The forced language, when switched on, is written into the current options and saved, so it
// replaces the player's stored choice.
void ApplicationManager::LoadUniversalOptions(bool forceLoad) {
    UniversalOptions::PreloadUniversalOptions(forceLoad);
    const LocalizationDataManager* localization = LocalizationDataManager::Instance();
    if (localization == nullptr || !localization->UseOverrideForcedLanguage) {
        return;
    }
    engine::Log::Exception("Exception - Tarnwick Exception - using override set language");
    const std::shared_ptr<UniversalOptions> current = UniversalOptions::CurrentUniversalOptions();
    current->Language = localization->OverrideForcedLanguageIndex;
    UniversalOptions::SaveUniversalOptions(current, true, true, true, true);
}
