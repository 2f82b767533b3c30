/*
 * Walks the direct children by index and sets each one active; the active flags of deeper
 * descendants are not touched.
 */
#include "core/ep04/ChildActivator.h"

#include "engine/GameObject.h"

namespace VTL_Episode04 {

void ChildActivator::ActivateAllChildren() {
    engine::GameObject* object = GetGameObject();
    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
        object->Child(i)->SetActive(true);
    }
}

}  // namespace VTL_Episode04
