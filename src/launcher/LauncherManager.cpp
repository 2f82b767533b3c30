/*
 * Sets up the launcher scene and handles leaving it. Awake hides the sub-screens before Start has
 * the settings screen read the stored options. Each frame Update turns the escape key into either
 * closing the current menu or QuitGame, which announces the quit and then leaves QuitWhenAllowed
 * polling until the application agrees. _isInQuitting links these steps and is cleared when the
 * application comes back to the front.
 */
#include "launcher/LauncherManager.h"

#include "bundles/ABSceneRuntimeManager.h"
#include "core/ApplicationManager.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "input/NavigableMenuInputManager.h"
#include "launcher/LauncherSelectables.h"
#include "launcher/LauncherSettingsUIManager.h"
#include "launcher/LauncherStartGate.h"

namespace {

void Hide(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) {
        o->SetActive(false);
    }
}

}  // namespace

void LauncherManager::Awake() {
    Hide(ChooseEpisodeUI);
    Hide(LauncherSettingsUI);
    Hide(LauncherLoadUI);
    // The recheck looks at active selectables, so it follows the hiding of the sub-screens.
    LauncherSelectables::RecheckBelow(*GetGameObject());
    Hide(EpScreenBlockObject);
}

void LauncherManager::Start() {
    // The settings component is searched from this object upwards; if none is found, no options
    // are loaded here.
    if (engine::GameObject* settingsUI = LauncherSettingsUI.Get()) {
        if (auto* settings = settingsUI->GetComponentInParent<LauncherSettingsUIManager>()) {
            settings->LoadUniversalOptions();
        }
    }
}

void LauncherManager::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        return;
    }
    NavigableMenuInputManager* current = NavigableMenuInputManager::GetCurrentManager();
    // One press closes one menu and stops there, so quitting takes a further press once no menu is
    // left.
    if (!NavigableMenuInputManager::GetManagerStack().empty() && current != nullptr) {
        current->GetGameObject()->SetActive(false);
        return;
    }
    engine::Log::Info("Android - quitting game by escape / back button: TRC UX-N1");
    QuitGame();
}

void LauncherManager::QuitGame() {
    if (_isInQuitting) {
        engine::Log::Error("Tarnwick Exception - We are already in quitting");
        return;
    }
    _isInQuitting = true;
    // The announcement has to precede the polling, so that work needed before the quit can begin
    // and hold CanQuit back.
    ApplicationManager::Instance().ExternalOnWillQuit();
    StartRoutine(QuitWhenAllowed());
}

engine::Routine LauncherManager::QuitWhenAllowed() {
    while (!ApplicationManager::Instance().CanQuit()) {
        co_await engine::NextFrame{};
    }
    engine::Application::Quit();
}

void LauncherManager::LoadScene(std::string sceneName) {
    if (!LauncherStartGate::Allows("scene load \"" + sceneName + "\"")) {
        return;
    }
    ABSceneRuntimeManager::Instance()->LoadScene(sceneName, engine::LoadSceneMode::Single);
}

void LauncherManager::OnApplicationFocus(bool focused) {
    if (focused) {
        // Returning to the application means the quit did not happen, so a new request must be
        // accepted again.
        _isInQuitting = false;
    }
}

void LauncherManager::OnApplicationPause(bool paused) {
    if (!paused) {
        _isInQuitting = false;
    }
}
