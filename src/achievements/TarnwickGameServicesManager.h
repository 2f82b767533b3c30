#pragma once

#include <string_view>

#include "core/SafeEvent.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"

// Signs the player in to the mobile game services and reports the outcome.
class TarnwickGameServicesManager : public engine::Component {
public:
    static constexpr std::string_view ForcedObjectName = "TarnwickGameServicesManager_FORCED";

    Brindlemark::SafeEvent<> OnUserLoginSucceededEvent;
    Brindlemark::SafeEvent<> OnUserLoginFailedEvent;

    // The manager found in the loaded scenes, else a new "TarnwickGameServicesManager_FORCED".
    static TarnwickGameServicesManager& Instance();

    // Starts the services' sign-in when they are not initialised (the outcome arrives later as one of
    // the two events); when they are, reports success at once.
    void SignIn();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<TarnwickGameServicesManager> _instance;

    engine::ListenerId _succeededListener = 0;
    engine::ListenerId _failedListener = 0;
};
