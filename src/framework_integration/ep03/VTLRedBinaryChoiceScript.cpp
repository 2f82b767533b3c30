/*
 * ToggleWalk runs the list that fits the walking flag, while StopWalking halts the character and
 * leaves the flag alone.
 */
#include "framework_integration/ep03/VTLRedBinaryChoiceScript.h"

#include "engine/GameObject.h"

namespace Qv_Episode03 {

void VTLRedBinaryChoiceScript::ToggleWalk() {
    if (FrameworkActionList* list = (_isWalking ? StopWalkingAL : ResumeWalkingAL).Get()) {
        list->Interact();
    }
    // Flips even when no list was set.
    _isWalking = !_isWalking;
}

void VTLRedBinaryChoiceScript::StopWalking() {
    if (auto* character = GetGameObject()->GetComponent<FrameworkCharacter>()) {
        character->Halt();
    }
}

}  // namespace Qv_Episode03
