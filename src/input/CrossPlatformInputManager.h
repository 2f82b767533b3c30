#pragma once

#include <functional>
#include <string_view>

#include "adventure/FrameworkPlayerInputBase.h"
#include "core/SafeEvent.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"

class UserProfileData;

// The global input layer on the persistent input object: the idle timer of gamepad clicks and the
// click event of hotspot buttons.
class CrossPlatformInputManager : public engine::Component {
public:
    static constexpr std::string_view TemplatePath = "CrossPlatformInputManager";

    // Seconds of scaled time since the last gamepad click on a hotspot icon; only that click resets it.
    static inline engine::ClassState<float> TimeSinceLastAction;
    // (episode, icon id) of a gamepad click on a hotspot button.
    static inline engine::ClassState<Brindlemark::SafeEvent<int, int>> OnClickButton;

    // The input layer found among the loaded objects, else one made from the template of that name,
    // else a new object with the layer and its input-mode component; kept across scene loads.
    static CrossPlatformInputManager& Instance();

    // Left empty: the active profile's gamepads need no refresh here, and the callback is never called.
    void RefreshActiveGamepadsForProfile(const UserProfileData& active, std::function<void()> onDoneCallback);

    // The pointer position last handed to the framework.
    engine::Vector2 SimulatedMousePosition() const { return _simulatedMousePosition; }

protected:
    // While active, the layer feeds the framework copy's player input through its delegates; it moves
    // them to the new player input after every change of the active scene.
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void AttachInputDelegates();
    void DetachInputDelegates();

    static inline engine::Ref<CrossPlatformInputManager> _instance;

    engine::Ref<FrameworkPlayerInputBase> _attachedInput;
    FrameworkPlayerInputBase::InputMouseDelegate::Handle _mousePositionHandle = 0;
    FrameworkPlayerInputBase::InputButtonDelegate::Handle _buttonDownHandle = 0;
    FrameworkPlayerInputBase::InputMouseButtonDelegate::Handle _mouseButtonDownHandle = 0;
    FrameworkPlayerInputBase::InputMouseButtonDelegate::Handle _mouseButtonHandle = 0;
    engine::ListenerId _activeSceneListener = 0;
    engine::Vector2 _simulatedMousePosition;
};
