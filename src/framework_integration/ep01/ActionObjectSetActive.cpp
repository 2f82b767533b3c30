/*
 * Switches an object's active state in one call, on the target that AssignValues has settled.
 */
#include "framework_integration/ep01/ActionObjectSetActive.h"

namespace Qv_Episode01 {

ActionObjectSetActive::ActionObjectSetActive() {
    category = 11;
    isDisplayed = true;
    title = "SetActive";
    description = "Hides or shows an object, and can optionally affect its children too.";
}

void ActionObjectSetActive::AssignValues(Parameters& parameters) {
    obToAffect = AssignFile(parameters, parameterID, constantID, obToAffect.Get());
}

float ActionObjectSetActive::Run() {
    // An empty reference is skipped without a message. Visible passes true, Invisible passes
    // false.
    if (engine::GameObject* object = obToAffect.Get()) {
        object->SetActive(visState == VisState::Visible);
    }
    return 0.0f;
}

}  // namespace Qv_Episode01
