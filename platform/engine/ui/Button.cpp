/*
 * Runs the click list unless the button's state blocks the press.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return false;
    }
    onClick.Invoke();
    return true;
}

}  // namespace engine
