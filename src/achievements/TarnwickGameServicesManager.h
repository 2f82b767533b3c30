#pragma once

#include <string_view>

#include "core/SafeEvent.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"

// The application's way to the mobile game services: starts their runtime, signs the player in and out and
// turns the services' two login notifications into typed events. Kept across scene loads.
class TarnwickGameServicesManager : public engine::Component {
public:
    static constexpr std::string_view ForcedObjectName = "TarnwickGameServicesManager_FORCED";

    Brindlemark::SafeEvent<> OnUserLoginSucceededEvent;
    Brindlemark::SafeEvent<> OnUserLoginFailedEvent;

    // The manager already found, else the first in the loaded scenes, else a new
    // "TarnwickGameServicesManager_FORCED".
    static TarnwickGameServicesManager& Instance();

    // Starts the services' sign-in when they are not initialised (the outcome arrives later as one of
    // the two events); when they are, reports success at once.
    void SignIn();
    // No event follows.
    void SignOut();
    // The services' own initialised state, taken to mean signed in.
    bool IsInitialized() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUserLoginSucceeded();
    void OnUserLoginFailed();

    static inline engine::Ref<TarnwickGameServicesManager> _instance;

    engine::ListenerId _succeededListener = 0;
    engine::ListenerId _failedListener = 0;
};
