/*
 * Returns its pause on the first call and zero on the second, using isRunning to remember which
 * call it is.
 */
#include "framework_integration/ep01/ActionSaveVisibility.h"

namespace Qv_Episode01 {

ActionSaveVisibility::ActionSaveVisibility() {
    category = 16;
    isDisplayed = true;
    title = "Save Visibility";
    description = "Action that saves object's visibility.";
}

float ActionSaveVisibility::Run() {
    if (isRunning) {
        isRunning = false;
        return 0.0f;
    }
    isRunning = true;
    return defaultPauseTime;
}

}  // namespace Qv_Episode01
