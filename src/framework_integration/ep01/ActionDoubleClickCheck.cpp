/*
 * Turns the player interaction's double-click flag into the result of a check.
 */
#include "framework_integration/ep01/ActionDoubleClickCheck.h"

namespace Qv_Episode01 {

ActionDoubleClickCheck::ActionDoubleClickCheck() {
    category = 16;
    isDisplayed = true;
    title = "Mouse Double Click";
    description = "Check for performed mouse double click.";
}

ActionDoubleClickCheck::ActionEnd ActionDoubleClickCheck::End(const Actions& actions) {
    const FrameworkPlayerInteraction* interaction = FrameworkServiceLocator::PlayerInteraction();
    // Without a player interaction the check is false; the null test must come before the flag is
    // read.
    return ProcessResult(interaction != nullptr && interaction->doubleClickPerformed, actions);
}

}  // namespace Qv_Episode01
