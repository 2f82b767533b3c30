/*
 * Drives the login and logout buttons from two sources: the login events of
 * TarnwickGameServicesManager and a polling routine. A click shows the blocking canvas, disables
 * its button and sets a request flag before calling the services. A sign-in is closed by an event
 * or by the poll, whichever comes first, while a sign-out is closed by the poll because no event
 * reports it. Both paths go through SetIsSignedIn, which raises OnSignedInChanged only on a real
 * change. Start subscribes and OnDestroy undoes it.
 */
#include "achievements/SignInOutManager.h"

#include <string>

#include "achievements/TarnwickGameServicesManager.h"
#include "core/ApplicationManager.h"
#include "core/BuildSettings.h"
#include "core/SafeEventListener.h"
#include "core/TargetPlatformExtensions.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace {

using PlatformListener = Brindlemark::SafeEventListener<TargetPlatform, TargetPlatform>;
using LoginListener = Brindlemark::SafeEventListener<>;

}  // namespace

SignInOutManager* SignInOutManager::Instance() {
    if (SignInOutManager* registered = _instance.Get()) {
        return registered;
    }
    // A failed search is not remembered, so the next call searches the scenes again.
    SignInOutManager* found = engine::Object::FindObjectOfType<SignInOutManager>();
    if (found == nullptr) {
        return nullptr;
    }
    _instance = found;
    // This runs when a component is newly registered, not on later calls; if the services are
    // already initialised, SetIsSignedIn can raise OnSignedInChanged from inside this getter.
    const bool initialized = TarnwickGameServicesManager::Instance().IsInitialized();
    found->SetIsSignedIn(initialized);
    found->LastIsInitialized = initialized;
    return found;
}

void SignInOutManager::SetIsSignedIn(bool value) {
    if (_isSignedIn == value) {
        return;
    }
    _isSignedIn = value;
    OnSignedInChanged.Invoke(value);
}

void SignInOutManager::SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (engine::Button* b = button.Get()) {
        b->interactable = interactable;
    }
}

void SignInOutManager::Start() {
    const TargetPlatform platform =
        TargetPlatformExtensions::ToTargetPlatform(engine::Application::Platform());
    // On other platforms the object switches itself off before subscribing, so _isListening stays
    // false and OnDestroy has nothing to remove.
    if (platform != TargetPlatform::Android) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Called directly to set the initial visibility of the buttons' root; the listener reads its
    // second argument only, so passing the same platform twice does no harm.
    OnTargetPlatformChangedListener(platform, platform);
    if (engine::Button* logIn = LogInButton.Get()) {
        _logInClick = logIn->onClick.AddListener([this] { OnLogInClicked(); });
    }
    if (engine::Button* logOut = LogOutButton.Get()) {
        _logOutClick = logOut->onClick.AddListener([this] { OnLogOutClicked(); });
    }
    ApplicationManager::Instance().OnTargetPlatformChanged.AddListener(
        PlatformListener::Bind<&SignInOutManager::OnTargetPlatformChangedListener>(this));
    TarnwickGameServicesManager& services = TarnwickGameServicesManager::Instance();
    services.OnUserLoginSucceededEvent.AddListener(
        LoginListener::Bind<&SignInOutManager::OnUserLoginSucceeded>(this));
    services.OnUserLoginFailedEvent.AddListener(
        LoginListener::Bind<&SignInOutManager::OnUserLoginFailed>(this));
    // Kept so that OnDestroy can reach this same manager without calling Instance(), which would
    // create a new one if none were left.
    _gameServices = &services;
    _isListening = true;
    RefreshLogInOutButtonVisibility();
    StartRoutine(RefreshRoutine());
}

void SignInOutManager::OnApplicationQuit() {
    _isQuitting = true;
}

void SignInOutManager::OnDestroy() {
    // The static reference is cleared even while quitting, but only if it points to this
    // component, so another registered one keeps its place.
    if (_instance.Get() == this) {
        _instance = nullptr;
    }
    if (_isQuitting || !_isListening) {
        return;
    }
    if (engine::Button* logIn = LogInButton.Get()) {
        logIn->onClick.RemoveListener(_logInClick);
    }
    if (engine::Button* logOut = LogOutButton.Get()) {
        logOut->onClick.RemoveListener(_logOutClick);
    }
    if (ApplicationManager::HasRawInstance()) {
        // The binding names the same object and method as in Start, which identifies the listener
        // to remove.
        ApplicationManager::Instance().OnTargetPlatformChanged.RemoveListener(
            PlatformListener::Bind<&SignInOutManager::OnTargetPlatformChangedListener>(this));
    }
    if (TarnwickGameServicesManager* services = _gameServices.Get()) {
        services->OnUserLoginSucceededEvent.RemoveListener(
            LoginListener::Bind<&SignInOutManager::OnUserLoginSucceeded>(this));
        services->OnUserLoginFailedEvent.RemoveListener(
            LoginListener::Bind<&SignInOutManager::OnUserLoginFailed>(this));
    }
}

void SignInOutManager::OnLogInClicked() {
    StartBlocking();
    engine::Log::Error("TNW SIOM OnLogInClicked");
    SetInteractable(LogInButton, false);
    // Set before SignIn, because that call reports success at once when the services are already
    // initialised; set afterwards, the flag would stay up until the next poll.
    IsSignInRequestActive = true;
    TarnwickGameServicesManager::Instance().SignIn();
}

void SignInOutManager::OnLogOutClicked() {
    StartBlocking();
    engine::Log::Error("TNW SIOM OnLogOutClicked");
    // Stays set until RefreshRoutine sees the services uninitialised; that poll also enables the
    // button again and lifts the blocking.
    IsSignOutRequestActive = true;
    SetInteractable(LogOutButton, false);
    TarnwickGameServicesManager::Instance().SignOut();
}

void SignInOutManager::OnUserLoginSucceeded() {
    engine::Log::Error("TNW SIOM User logged in successfully.");
    IsSignInRequestActive = false;
    SetInteractable(LogInButton, true);
    RefreshLogInOutButtonVisibility();
    SetIsSignedIn(true);
    // Raised after SetIsSignedIn, so listeners that ask IsSignedIn() see the new state. The poll
    // does not raise this event when it closes a sign-in.
    OnSignedInEnded.Invoke(IsSignedIn());
    StopBlocking();
}

void SignInOutManager::OnUserLoginFailed() {
    engine::Log::Error("TNW SIOM User login failed.");
    IsSignInRequestActive = false;
    SetInteractable(LogInButton, true);
    SetIsSignedIn(false);
    OnSignedInEnded.Invoke(IsSignedIn());
    StopBlocking();
}

void SignInOutManager::RefreshLogInOutButtonVisibility() {
    // One reading decides both buttons, so they get opposite states: login shows when
    // uninitialised, logout when initialised.
    LastIsInitialized = TarnwickGameServicesManager::Instance().IsInitialized();
    if (engine::Button* logIn = LogInButton.Get()) {
        logIn->GetGameObject()->SetActive(!LastIsInitialized);
    }
    if (engine::Button* logOut = LogOutButton.Get()) {
        logOut->GetGameObject()->SetActive(LastIsInitialized);
    }
}

void SignInOutManager::OnTargetPlatformChangedListener(TargetPlatform, TargetPlatform currentPlatform) {
    const bool show = currentPlatform == TargetPlatform::Android;
    engine::Log::Error(std::string("TNW - SignInOutManager - OnTargetPlatformChangedListener - set active ") +
                       (show ? "True" : "False"));
    if (engine::GameObject* root = ButtonsRootObject.Get()) {
        root->SetActive(show);
    }
}

void SignInOutManager::StartBlocking() {
    if (engine::GameObject* canvas = SignInOutBlockingCanvas.Get()) {
        canvas->SetActive(true);
    }
}

void SignInOutManager::StopBlocking() {
    if (engine::GameObject* canvas = SignInOutBlockingCanvas.Get()) {
        canvas->SetActive(false);
    }
}

engine::Routine SignInOutManager::RefreshRoutine() {
    // The period is read once, before the loop, so a later change of the setting has no effect on
    // a running routine; without settings it is one second.
    const Tarnwick::Data::BuildSettings* settings = Tarnwick::Data::BuildSettings::Instance();
    const double period = settings != nullptr ? settings->LauncherSceneSignInRefreshPeriod : 1.0;
    while (true) {
        RefreshLogInOutButtonVisibility();
        // Closes a sign-in whose event has not arrived yet. If the event still comes,
        // OnSignedInChanged is not raised again because the value is already true, but
        // OnSignedInEnded is.
        if (LastIsInitialized && IsSignInRequestActive) {
            IsSignInRequestActive = false;
            SetInteractable(LogInButton, true);
            SetIsSignedIn(true);
            StopBlocking();
        }
        if (!LastIsInitialized && IsSignOutRequestActive) {
            IsSignOutRequestActive = false;
            SetInteractable(LogOutButton, true);
            SetIsSignedIn(false);
            StopBlocking();
        }
        co_await engine::WaitForSeconds{period};
    }
}
