/*
 * Keeps a name label in step with the active profile through events and polls the profile manager
 * each frame for the register key. Start adds the listeners and OnDestroy takes them off again,
 * except while the application is quitting. The listener for the manager's initialisation is
 * temporary: it is added only if the manager is not ready yet and removes itself once it has run.
 */
#include "save/UIProfileDisplayPanel.h"

#include "core/ApplicationManager.h"
#include "engine/GameObject.h"
#include "save/ProfileManager.h"

namespace {

using ChangeListener = Brindlemark::SafeEventListener<int, int>;
using ManagerListener = Brindlemark::SafeEventListener<ProfileManager*>;
using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;

}  // namespace

void UIProfileDisplayPanel::Start() {
    ProfileManager::OnActiveProfileRequestCompleteWithChange.AddListener(
        ChangeListener::Bind<&UIProfileDisplayPanel::OnActiveProfileChanged>(this));
    ApplicationManager::Instance().OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&UIProfileDisplayPanel::OnTargetPlatformChanged>(this));
    // A manager that is already initialised is read at once; otherwise the label waits for
    // OnInitialized.
    if (ProfileManager::Instance().IsInitialized()) {
        RefreshName();
    } else {
        _didSubscribeToPMInitialized = true;
        ProfileManager::OnInitialized.AddListener(
            ManagerListener::Bind<&UIProfileDisplayPanel::OnProfileManagerInitialized>(this));
    }
}

void UIProfileDisplayPanel::Update() {
    ProfileManager& manager = ProfileManager::Instance();
    if (manager.IsWaitForRegisterKeyButtonDown()) {
        manager.RequestSignIn();
    }
}

void UIProfileDisplayPanel::OnApplicationQuit() {
    _isQuitting = true;
}

void UIProfileDisplayPanel::OnDestroy() {
    // During quitting the singletons are left alone, so nothing is unsubscribed.
    if (_isQuitting) {
        return;
    }
    // Still set only if the panel goes away before the manager was initialised.
    if (_didSubscribeToPMInitialized) {
        ProfileManager::OnInitialized.RemoveListener(
            ManagerListener::Bind<&UIProfileDisplayPanel::OnProfileManagerInitialized>(this));
    }
    // Asks for the raw instance first, so that teardown reaches Instance() only when a manager
    // exists.
    if (ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&UIProfileDisplayPanel::OnTargetPlatformChanged>(this));
    }
    ProfileManager::OnActiveProfileRequestCompleteWithChange.RemoveListener(
        ChangeListener::Bind<&UIProfileDisplayPanel::OnActiveProfileChanged>(this));
}

void UIProfileDisplayPanel::RefreshName() {
    engine::Text* text = _currentProfileNameText.Get();
    if (text == nullptr) {
        return;
    }
    // Without an active user the label shows a dash.
    const auto& user = ProfileManager::Instance().ActiveUser();
    text->SetText(user ? user->Name : "-");
}

void UIProfileDisplayPanel::OnActiveProfileChanged(int, int) {
    RefreshName();
}

void UIProfileDisplayPanel::OnProfileManagerInitialized(ProfileManager*) {
    RefreshName();
    _didSubscribeToPMInitialized = false;
    ProfileManager::OnInitialized.RemoveListener(
        ManagerListener::Bind<&UIProfileDisplayPanel::OnProfileManagerInitialized>(this));
}

// Only Xbox keeps the object active. Deactivation does not unsubscribe, so a later change back to
// Xbox can activate it again.
void UIProfileDisplayPanel::OnTargetPlatformChanged(TargetPlatform, TargetPlatform current) {
    GetGameObject()->SetActive(current == TargetPlatform::Xbox);
}
