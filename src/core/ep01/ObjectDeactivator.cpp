/*
 * Compares the active scene's name with the configured one on every enable and sets the target
 * accordingly, so it can switch the target on as well as off.
 */
#include "core/ep01/ObjectDeactivator.h"

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace VTL_Episode01 {

void ObjectDeactivator::OnEnable() {
    engine::GameObject* target = ObjectToDeactivate.Get();
    if (target == nullptr) {
        return;
    }
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    // Having no active scene counts as a mismatch and switches the target off.
    target->SetActive(active != nullptr && active->Name() == ActiveSceneName);
}

}  // namespace VTL_Episode01
