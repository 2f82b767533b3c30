/*
 * Picks one of two vectors by looking up the active scene's name in a list. Names must match
 * exactly, including case; an empty list or no active scene gives the original value.
 */
#include "episodes/placement/ep01/SceneChoice.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/SceneManager.h"

namespace VTL_Episode01 {

engine::Vector3 ChooseByActiveScene(const std::vector<std::string>& sceneNames, engine::Vector3 original,
                                    engine::Vector3 listed) {
    const engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const bool isListed = scene != nullptr &&
                          std::find(sceneNames.begin(), sceneNames.end(), scene->Name()) != sceneNames.end();
    return isListed ? listed : original;
}

}  // namespace VTL_Episode01
