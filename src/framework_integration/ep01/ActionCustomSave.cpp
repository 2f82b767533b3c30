/*
 * Saves on the first call of Run and ends on the second, with isRunning telling the two apart.
 */
#include "framework_integration/ep01/ActionCustomSave.h"

#include "engine/Log.h"

namespace Qv_Episode01 {

ActionCustomSave::ActionCustomSave() {
    category = 16;
    isDisplayed = true;
    title = "Custom Immediate Save";
    description = "This is an Action that enables immediate saving.";
}

float ActionCustomSave::Run() {
    engine::Log::Info("In ActionCustomSave Running");
    if (isRunning) {
        engine::Log::Info("In ActionCustomSave ELSE");
        isRunning = false;
        return 0.0f;
    }
    // Set before the pause is returned, so that the next call ends the step instead of saving
    // again.
    isRunning = true;
    engine::Log::Info("In ActionCustomSave SaveAutoSave");
    FrameworkSaveSystem::SaveAutoSave();
    return defaultPauseTime;
}

}  // namespace Qv_Episode01
