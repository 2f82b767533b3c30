#pragma once

#include <optional>

#include "core/SafeEvent.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "inputmap/ControllerType.h"

namespace inputmap {
class Controller;
class VirtualCursor;
}  // namespace inputmap

// The player's input mode, on the persistent input layer's object: Cursor while the keyboard or the
// mouse was the controller used last, Gamepad while a joystick or a custom controller was. Its change
// event is raised only when the mode really changes. A gamepad's touch pad moves the virtual cursor.
class InputModeManager : public engine::Component {
public:
    enum class InputMode {
        // Keyboard or mouse was the last active controller; the starting mode.
        Cursor = 0,
        // A joystick or custom controller.
        Gamepad = 1,
    };
    using Listener = Brindlemark::SafeEventListener<InputMode>;

    // The component on the input layer's object (CrossPlatformInputManager::Instance), looked up once
    // and kept while it exists; nothing when the input layer cannot be made.
    static InputModeManager* Instance();

    InputMode CurrentInputMode() const { return _currentInputMode; }
    // A duplicate add and the removal of an absent listener are refused with the typed event's warnings.
    void SubscribeToInputModeChange(const Listener& listener) { _onInputModeChanged.AddListener(listener); }
    void UnsubscribeFromInputModeChange(const Listener& listener) {
        _onInputModeChanged.RemoveListener(listener);
    }
    // The last active controller the input-mapping layer reported; nothing before the first report or
    // once that controller is gone.
    inputmap::Controller* LastUsedController() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLastActiveControllerChangedListener(inputmap::Controller* controller);
    void SetInputMode(InputMode mode);

    static inline engine::Ref<InputModeManager> _instance;

    Brindlemark::SafeEvent<InputMode> _onInputModeChanged;
    InputMode _currentInputMode = InputMode::Cursor;
    engine::Ref<inputmap::VirtualCursor> _virtualCursor;
    // Kept by identity, not by address: a controller can go away at any frame.
    struct ControllerKey {
        inputmap::ControllerType type;
        int id;
    };
    std::optional<ControllerKey> _lastUsedController;
    // The last active controller has a touch pad.
    bool _currentDualShockExtension = false;
    float _psMouseMovementScale = 1.0f;
    bool _wasTouching = false;
    engine::Vector2 _lastMousePosition;
    engine::ListenerId _controllerListener = 0;
};
