#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/SafeEvent.h"
#include "core/TargetPlatform.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"

namespace engine {
class Scene;
}

// The one object that speaks for the whole run: target platform, active episode, the counted pause of
// the adventure framework, focus and quit turned into events and save flushes, the can-quit gate and
// the way back to the launcher. Created by its first user, never placed in a scene.
class ApplicationManager : public engine::Component {
public:
    static constexpr std::string_view MAIN_MENU_SCENE_NAME = "Launcher";
    static constexpr bool SHOUD_RELOAD_MAIN_MENU = true;
    static constexpr bool IS_TARGET_PLATFORM_GUI_ENABLED = false;
    static constexpr std::string_view ForcedObjectName = "ApplicationManager_Forced";

    Brindlemark::SafeEvent<bool> OnApplicationFocusChange;
    Brindlemark::SafeEvent<> OnApplicationQuitEvent;
    Brindlemark::SafeEvent<> OnInvokeSavePreQuitEvent;
    static inline engine::ClassState<Brindlemark::SafeEvent<ApplicationManager*>>
        OnApplicationManagerInitialized;
    Brindlemark::SafeEvent<TargetPlatform, TargetPlatform> OnTargetPlatformChanged;
    Brindlemark::SafeEvent<> OnCanQuit;

    // Where the flushes and the launcher refresh go until their owners install themselves: the save
    // manager's flush (isQuitting) and the launcher's save-list refresh (false when no such screen).
    static inline engine::ClassState<std::function<void(bool isQuitting)>> ForceFlushHook;
    static inline engine::ClassState<std::function<bool()>> RefreshLauncherSaveListHook;

    static ApplicationManager& Instance();
    static ApplicationManager& EnsureInstance();
    // A manager exists and its object is alive; never creates one.
    static bool HasRawInstance();

    void CStart();

    TargetPlatform CurrentTargetPlatform() const { return _currentTargetPlatform; }
    // Raises OnTargetPlatformChanged(old, new) on every assignment, also an unchanged one.
    void SetCurrentTargetPlatform(TargetPlatform platform);
    void TestChangeCurrentTargetPlatform();

    bool CanQuit() const { return _canQuit; }
    void SetCanQuit(bool canQuit);
    bool IsApplicationFocused() const { return _isApplicationFocused; }

    static int GetCurrentActiveEpisode(bool doForceCheck);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    void CheckForActiveEpisode(const engine::Scene& scene, engine::LoadSceneMode mode);

    static void PauseAdventureFramework(bool pause);
    int PauseRequestCount() const { return _pauseRequestCount; }

    void ExternalApplicationFocusEventInvoke(bool hasFocus);
    void ExternalInvokeSavePrePause();
    void ExternalInvokeSavePreQuit();
    void ExternalOnWillQuit();

    static void GoToMainMenu();
    void ReloadAdventureFramework();
    void LoadUniversalOptions(bool forceLoad);
    static bool IsInsideMainMenu() { return false; }

    const std::string& OverrideControllerGUID() const { return _overrideControllerGUID; }
    void SetOverrideControllerGUID(std::string guid) { _overrideControllerGUID = std::move(guid); }

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    static void RequestFlush(bool isQuitting);
    static void RestoreFramework();

    static inline engine::Ref<ApplicationManager> _instance;
    static inline engine::ClassState<int> _activeEpisode{-1};

    TargetPlatform _currentTargetPlatform = TargetPlatform::Unknown;
    bool _canQuit = true;
    bool _isApplicationFocused = true;
    int _pauseRequestCount = 0;
    std::string _overrideControllerGUID;
};
