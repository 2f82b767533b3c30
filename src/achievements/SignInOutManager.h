#pragma once

#include "core/SafeEvent.h"
#include "core/TargetPlatform.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

class TarnwickGameServicesManager;

// The launcher's sign-in and sign-out buttons, on Android only: a request blocks the launcher's input until
// the game services answer, and a periodic poll keeps the buttons in step with the services.
class SignInOutManager : public engine::Component {
public:
    // Shown only while the target platform is Android.
    engine::Ref<engine::GameObject> ButtonsRootObject;
    engine::Ref<engine::Button> LogInButton;
    engine::Ref<engine::Button> LogOutButton;
    bool IsSignInRequestActive = false;
    bool IsSignOutRequestActive = false;
    // Shown while a request runs; it blocks the launcher's other input.
    engine::Ref<engine::GameObject> SignInOutBlockingCanvas;
    // The services' initialised state at the last refresh.
    bool LastIsInitialized = false;
    // The new value, whenever IsSignedIn changes.
    Brindlemark::SafeEvent<bool> OnSignedInChanged;
    // IsSignedIn, when the services answer a sign-in.
    Brindlemark::SafeEvent<bool> OnSignedInEnded;

    // The registered component, else the first in the loaded scenes (then brought in step with the
    // services); nothing when the scene has none.
    static SignInOutManager* Instance();

    bool IsSignedIn() const { return _isSignedIn; }

    void OnLogInClicked();
    void OnLogOutClicked();
    void RefreshLogInOutButtonVisibility();
    void OnTargetPlatformChangedListener(TargetPlatform previousPlatform, TargetPlatform currentPlatform);
    void StartBlocking();
    void StopBlocking();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    void SetIsSignedIn(bool value);
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();
    engine::Routine RefreshRoutine();
    static void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable);

    static inline engine::Ref<SignInOutManager> _instance;

    bool _isQuitting = false;
    bool _isSignedIn = false;
    // What Start subscribed, so that OnDestroy removes exactly that.
    bool _isListening = false;
    engine::Ref<TarnwickGameServicesManager> _gameServices;
    engine::ListenerId _logInClick = 0;
    engine::ListenerId _logOutClick = 0;
};
