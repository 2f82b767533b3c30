#include "input/InputModeManager.h"

#include "engine/GameObject.h"
#include "input/CrossPlatformInputManager.h"

InputModeManager* InputModeManager::Instance() {
    if (InputModeManager* cached = _instance.Get()) {
        return cached;
    }
    InputModeManager* found = CrossPlatformInputManager::Instance().GetComponent<InputModeManager>();
    _instance = found;
    return found;
}

void InputModeManager::ChangeInputMode(InputMode mode) {
    if (mode == _currentInputMode) {
        return;
    }
    _currentInputMode = mode;
    _onInputModeChanged.Invoke(mode);
}
