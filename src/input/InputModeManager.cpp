/*
 * Turns the input-mapping layer's reports of the last active controller into an input mode and
 * tells subscribers when it changes. Start adds the listener; each report stores the controller's
 * type and id, sets the mode and notes whether there is a touch pad. Update uses that note to find
 * the controller again and turn finger movement into cursor movement.
 */
#include "input/InputModeManager.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "input/CrossPlatformInputManager.h"
#include "inputmap/Controller.h"
#include "inputmap/InputManager.h"
#include "inputmap/VirtualCursor.h"

InputModeManager* InputModeManager::Instance() {
    if (InputModeManager* cached = _instance.Get()) {
        return cached;
    }
    CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
    InputModeManager* found = layer != nullptr ? layer->GetComponent<InputModeManager>() : nullptr;
    // A failed lookup stores an empty reference, so the next call tries again.
    _instance = found;
    return found;
}

inputmap::Controller* InputModeManager::LastUsedController() const {
    inputmap::InputManager* layer = inputmap::InputManager::Current();
    if (layer == nullptr || !_lastUsedController) {
        return nullptr;
    }
    return layer->FindController(_lastUsedController->type, _lastUsedController->id);
}

void InputModeManager::Start() {
    inputmap::InputManager* layer = inputmap::InputManager::Current();
    if (layer != nullptr) {
        _controllerListener = layer->LastActiveControllerChanged().AddListener(
            [this](inputmap::Controller* controller) { OnLastActiveControllerChangedListener(controller); });
    }
    _virtualCursor = GetGameObject()->GetComponentInChildren<inputmap::VirtualCursor>(true);
    _currentInputMode = InputMode::Cursor;
}

void InputModeManager::OnDestroy() {
    if (inputmap::InputManager* layer = inputmap::InputManager::Current()) {
        layer->LastActiveControllerChanged().RemoveListener(_controllerListener);
    }
}

void InputModeManager::OnLastActiveControllerChangedListener(inputmap::Controller* controller) {
    // Cleared first, so a null report leaves no last controller; the mode then stays as it was,
    // since only the switch below sets it.
    _lastUsedController.reset();
    if (controller != nullptr) {
        _lastUsedController = ControllerKey{controller->type, controller->id};
        switch (controller->type) {
            case inputmap::ControllerType::Keyboard:
            case inputmap::ControllerType::Mouse:
                SetInputMode(InputMode::Cursor);
                break;
            case inputmap::ControllerType::Joystick:
            case inputmap::ControllerType::Custom:
                SetInputMode(InputMode::Gamepad);
                break;
        }
    }
    _currentDualShockExtension = controller != nullptr && controller->GetTouchPad() != nullptr;
}

void InputModeManager::SetInputMode(InputMode mode) {
    if (mode == _currentInputMode) {
        return;
    }
    // Stored before the event goes out, so a listener that calls CurrentInputMode already reads
    // the new mode.
    _currentInputMode = mode;
    _onInputModeChanged.Invoke(mode);
}

void InputModeManager::Update() {
    const inputmap::Controller* controller = _currentDualShockExtension ? LastUsedController() : nullptr;
    const inputmap::TouchPad* pad = controller != nullptr ? controller->GetTouchPad() : nullptr;
    if (pad == nullptr) {
        return;
    }
    const std::optional<engine::Vector2> touch = pad->touch0;
    if (!touch) {
        // Lifting the finger ends the stroke. The next touch then only sets a new starting point,
        // so the cursor does not jump by the distance between the two touches.
        _wasTouching = false;
        return;
    }
    if (_wasTouching) {
        // A swipe across the whole pad moves the cursor one screen width or height.
        const engine::Vector2 delta = *touch - _lastMousePosition;
        // With a scale of 1 and a screen 1920 wide, a finger movement of 0.25 in x moves the
        // cursor by 480.
        const engine::Vector2 scaled{
            delta.x * static_cast<float>(engine::Screen::Width()) * _psMouseMovementScale,
            delta.y * static_cast<float>(engine::Screen::Height()) * _psMouseMovementScale};
        if (inputmap::VirtualCursor* cursor = _virtualCursor.Get()) {
            cursor->SetScreenPosition(cursor->ScreenPosition() + scaled);
        }
    }
    _lastMousePosition = *touch;
    _wasTouching = true;
}
