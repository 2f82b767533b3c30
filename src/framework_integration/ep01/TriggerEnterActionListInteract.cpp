/*
 * Filters colliders entering the trigger by tag, then starts the assigned action list, or logs an
 * error if none is there.
 */
#include "framework_integration/ep01/TriggerEnterActionListInteract.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace VTL_Episode01 {

void TriggerEnterActionListInteract::OnTriggerEnter2D(engine::Collider2D& other) {
    // With IsUsingTags off any collider passes; with it on, an empty AllowedTags rejects them all.
    if (IsUsingTags && std::find(AllowedTags.begin(), AllowedTags.end(), other.GetGameObject()->Tag()) ==
                           AllowedTags.end()) {
        return;
    }
    Qv_Episode01::FrameworkActionList* list = ActionList.Get();
    if (list == nullptr) {
        engine::Log::Error("Action list is null on " + GetGameObject()->GetName());
        return;
    }
    engine::Log::Info("Play Action List");
    list->Interact();
}

}  // namespace VTL_Episode01
