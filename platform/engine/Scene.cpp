/*
 * Sets up a scene's record and hands out its roots as a separate list of unowned pointers,
 * unaffected by later changes to the scene.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::string origin, int buildIndex)
    : name_(std::move(name)), origin_(std::move(origin)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.Size());
    for (GameObject* root : roots_) {
        roots.push_back(root);
    }
    return roots;
}

}  // namespace engine
