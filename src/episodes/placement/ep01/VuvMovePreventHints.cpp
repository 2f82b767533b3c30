/*
 * Looks up the hint object once at start, then each frame sets its visibility from the animator's
 * current state. Since the hint is switched back on in any unlisted state, other code cannot keep
 * it hidden while this component updates.
 */
#include "episodes/placement/ep01/VuvMovePreventHints.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void VuvMovePreventHints::RegisterType() {
    engine::TypeRegistry::Component<VuvMovePreventHints>("VTL_Episode01.VuvMovePreventHints")
        .Field("Animator", &VuvMovePreventHints::Animator)
        .Field("Names", &VuvMovePreventHints::Names);
}

void VuvMovePreventHints::Start() {
    ObjectToDisable = engine::Ref<engine::GameObject>(engine::GameObject::Find("Hint: Use"));
    // A failed lookup is reported once and not retried, so Update then does nothing.
    found_ = ObjectToDisable.Get() != nullptr;
    if (!found_) {
        engine::Log::Error("Object to disable not found!");
    }
}

void VuvMovePreventHints::Update() {
    engine::GameObject* hint = ObjectToDisable.Get();
    const engine::Animator* animator = Animator.Get();
    if (!found_ || hint == nullptr || animator == nullptr) {
        return;
    }
    const bool moving = std::find(Names.begin(), Names.end(), animator->CurrentStateName()) != Names.end();
    // SetActive is called only when the visibility has to change.
    if (moving && hint->ActiveSelf()) {
        hint->SetActive(false);
    } else if (!moving && !hint->ActiveSelf()) {
        hint->SetActive(true);
    }
}

}  // namespace VTL_Episode01
