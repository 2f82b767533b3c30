/*
 * Stores an on/off state and invokes the listeners only when SetIsOn really changes it.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    if (isOn == value) {
        return;
    }
    isOn = value;
    onValueChanged.Invoke(value);
}

bool Toggle::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    SetIsOn(!isOn);
    return true;
}

}  // namespace engine
