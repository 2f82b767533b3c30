/*
 * Sets up the step's menu entry; Run returns zero at once and leaves the authored fields unread.
 */
#include "framework_integration/ep01/ActionIncreaseStat.h"

namespace Qv_Episode01 {

ActionIncreaseStat::ActionIncreaseStat() {
    category = 16;
    isDisplayed = true;
    title = "Increase Stat";
    description = "Increases defined stat of the set achievement in progress.";
}

float ActionIncreaseStat::Run() {
    return 0.0f;
}

}  // namespace Qv_Episode01
