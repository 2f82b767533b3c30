/*
 * Binds an object's life to the active scene. From Awake until OnDestroy it listens for scene
 * loads, and the first load that ends with an unlisted active scene destroys the object.
 */
#include "core/ep01/AllowObjectInScenes.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace VTL_Episode01 {

void AllowObjectInScenes::Awake() {
    // The listener reaches the component through a Ref and tests it, so a call that finds nothing
    // behind it does nothing.
    const engine::Ref<AllowObjectInScenes> self(this);
    _loadedListener =
        engine::SceneManager::SceneLoaded().AddListener([self](engine::Scene&, engine::LoadSceneMode) {
            if (AllowObjectInScenes* allow = self.Get()) {
                allow->OnSceneLoaded();
            }
        });
}

void AllowObjectInScenes::OnDestroy() {
    engine::SceneManager::SceneLoaded().RemoveListener(_loadedListener);
}

void AllowObjectInScenes::OnSceneLoaded() {
    // The active scene decides, not the scene the event reports; the two can differ after an
    // additive load.
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string name = active != nullptr ? active->Name() : std::string();
    if (std::find(Levels.begin(), Levels.end(), name) == Levels.end()) {
        engine::Object::Destroy(GetGameObject());
    }
}

}  // namespace VTL_Episode01
