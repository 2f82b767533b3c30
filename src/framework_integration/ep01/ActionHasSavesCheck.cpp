/*
 * Answers a check from the save system's list of found files.
 */
#include "framework_integration/ep01/ActionHasSavesCheck.h"

namespace Qv_Episode01 {

ActionHasSavesCheck::ActionHasSavesCheck() {
    category = 16;
    isDisplayed = true;
    title = "Has Saves Check";
    description = "Check if save files exists.";
}

ActionHasSavesCheck::ActionEnd ActionHasSavesCheck::End(const Actions& actions) {
    const FrameworkSaveSystem* saveSystem = FrameworkServiceLocator::SaveSystem();
    // A missing save system counts as having no saves, the same as an empty list.
    return ProcessResult(saveSystem != nullptr && !saveSystem->foundSaveFiles.empty(), actions);
}

}  // namespace Qv_Episode01
