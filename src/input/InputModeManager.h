#pragma once

#include "core/SafeEvent.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// The current input mode of the player, on the persistent input layer's object; its change event is
// raised only when the mode really changes.
class InputModeManager : public engine::Component {
public:
    enum class InputMode {
        // Keyboard or mouse was the last active controller; the starting mode.
        Cursor = 0,
        // A joystick or custom controller.
        Gamepad = 1,
    };
    using Listener = Brindlemark::SafeEventListener<InputMode>;

    // The component on the input layer's object (CrossPlatformInputManager::Instance), looked up on first
    // use and cached while it exists.
    static InputModeManager* Instance();

    InputMode CurrentInputMode() const { return _currentInputMode; }
    // A duplicate add and the removal of an absent listener are refused with the typed event's warnings.
    void SubscribeToInputModeChange(const Listener& listener) { _onInputModeChanged.AddListener(listener); }
    void UnsubscribeFromInputModeChange(const Listener& listener) {
        _onInputModeChanged.RemoveListener(listener);
    }
    // Takes a new mode and raises the change event when it differs from the current one.
    void ChangeInputMode(InputMode mode);

private:
    static inline engine::Ref<InputModeManager> _instance;

    InputMode _currentInputMode = InputMode::Cursor;
    Brindlemark::SafeEvent<InputMode> _onInputModeChanged;
};
