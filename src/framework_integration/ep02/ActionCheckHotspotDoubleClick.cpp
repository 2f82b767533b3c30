/*
 * Answers a condition step from the flag kept by the scene's double-click tracker.
 */
#include "framework_integration/ep02/ActionCheckHotspotDoubleClick.h"

#include "framework_integration/ep02/HotspotDoubleClickTracker.h"

namespace Qv_Episode02 {

ActionCheckHotspotDoubleClick::ActionCheckHotspotDoubleClick() {
    category = 18;
    isDisplayed = true;
    title = "Check Hotspot Double Click";
    description =
        "This action checks the WasHotspotDoubleClicked variable inside HotspotDoubleClickTracker script.";
}

bool ActionCheckHotspotDoubleClick::CheckCondition() {
    const VTL_Episode02::HotspotDoubleClickTracker* tracker =
        VTL_Episode02::HotspotDoubleClickTracker::Instance();
    // A missing tracker counts as false, after Instance has logged an error. Reading does not
    // clear the flag, so later checks stay true.
    return tracker != nullptr && tracker->WasHotspotDoubleClicked();
}

}  // namespace Qv_Episode02
