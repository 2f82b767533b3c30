/*
 * Resolves the target object in AssignValues and sets its active state in Run. Without an object,
 * Run changes nothing and still returns zero.
 */
#include "framework_integration/ep04/ActionSetActiveCustom.h"

namespace Qv_Episode04 {

ActionSetActiveCustom::ActionSetActiveCustom() {
    category = 11;
    isDisplayed = true;
    title = "ActionSetActiveCustom";
    description = "Hides or shows an object.";
}

void ActionSetActiveCustom::AssignValues(Parameters& parameters) {
    ObjectToAffect = AssignFile(parameters, parameterID, constantID, ObjectToAffect.Get());
}

float ActionSetActiveCustom::Run() {
    if (engine::GameObject* object = ObjectToAffect.Get()) {
        object->SetActive(SetToVisible);
    }
    return 0.0f;
}

}  // namespace Qv_Episode04
