/*
 * Start looks up the input layer once; Update then polls the action and raises the button's click
 * event itself, doing nothing without a layer or button.
 */
#include "input/InputActionButtonShortcut.h"

#include "engine/ui/Button.h"
#include "input/CrossPlatformInputManager.h"

void InputActionButtonShortcut::Start() {
    _inputManager = CrossPlatformInputManager::Instance();
}

void InputActionButtonShortcut::Update() {
    const CrossPlatformInputManager* layer = _inputManager.Get();
    if (layer == nullptr || !layer->GetButtonDown(_interactionName)) {
        return;
    }
    if (engine::Button* button = _boundButton.Get()) {
        button->onClick.Invoke();
    }
}
