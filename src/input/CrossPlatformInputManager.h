#pragma once

#include <functional>
#include <string_view>

#include "core/SafeEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class UserProfileData;

// The global input layer on the persistent input object: the idle timer of gamepad clicks and the
// click event of hotspot buttons.
class CrossPlatformInputManager : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "CrossPlatformInputManager";

    // Seconds of scaled time since the last gamepad click on a hotspot icon; only that click resets it.
    static inline float TimeSinceLastAction = 0.0f;
    // (episode, icon id) of a gamepad click on a hotspot button.
    static inline Brindlemark::SafeEvent<int, int> OnClickButton;

    // The input layer found among the loaded objects, else one made from the template of that name,
    // else a new object with the layer and its input-mode component; kept across scene loads.
    static CrossPlatformInputManager& Instance();

    // Left empty: the active profile's gamepads need no refresh here, and the callback is never called.
    void RefreshActiveGamepadsForProfile(const UserProfileData& active, std::function<void()> onDoneCallback);

protected:
    void LateUpdate() override;

private:
    static inline engine::Ref<CrossPlatformInputManager> _instance;
};
