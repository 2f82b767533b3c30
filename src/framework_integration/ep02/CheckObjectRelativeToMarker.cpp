/*
 * Compares an object's position with a marker's along one axis, chosen by ObjectLocation, to
 * answer a condition step.
 */
#include "framework_integration/ep02/CheckObjectRelativeToMarker.h"

#include "engine/GameObject.h"

namespace Qv_Episode02 {

CheckObjectRelativeToMarker::CheckObjectRelativeToMarker() {
    category = 11;
    isDisplayed = true;
    title = "CheckObjectRelativeToMarker";
    description = "Returns true or false, can check if object is left/right/up/down relative to marker";
}

void CheckObjectRelativeToMarker::AssignValues(Parameters& parameters) {
    // The current target goes in along with the parameter and constant ids, and the result
    // replaces it before the check reads it.
    targetObject = AssignFile(parameters, parameterID, constantID, targetObject.Get());
}

bool CheckObjectRelativeToMarker::CheckCondition() {
    engine::GameObject* object = targetObject.Get();
    FrameworkMarker* marker = ReferentMarker.Get();
    if (object == nullptr || marker == nullptr) {
        return false;
    }
    const engine::Vector3 p = object->Position();
    const engine::Vector3 m = marker->GetGameObject()->Position();
    switch (ObjectLocation) {
        case ObjectLocationCustomEnum::UpFromMarker:
            // Example: an object at (1, 3) and a marker at (2, 3) give false here and true for
            // LeftFromMarker.
            return p.y > m.y;
        case ObjectLocationCustomEnum::LeftFromMarker:
            return p.x < m.x;
    }
    return false;
}

}  // namespace Qv_Episode02
