#include "engine/Template.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"

namespace engine {

Template::Template(nlohmann::json root, std::string origin)
    : root_(std::move(root)), origin_(std::move(origin)) {}

GameObject* Template::Instantiate(GameObject* parent) const {
    Scene* scene = parent != nullptr ? parent->GetScene() : SceneManager::ActiveOrDefault();
    LoadContext context(origin_);
    GameObject* object = nullptr;
    Status status = SceneLoader::BuildTree(root_, context, *scene, parent, object);
    if (status) {
        status = context.ResolveAll();
    }
    if (!status) {
        if (object != nullptr) {
            std::unique_ptr<GameObject> discarded = object->DetachFromContainer();
        }
        Log::Error("Instantiate failed: " + status.Message());
        return nullptr;
    }
    Runtime::Current().GetDispatcher().RefreshActive(*object);
    return object;
}

Status Template::Check() const {
    Scene scratch(std::string(Name()), origin_, -1);
    LoadContext context(origin_);
    GameObject* object = nullptr;
    Status status = SceneLoader::BuildTree(root_, context, scratch, nullptr, object);
    return status ? context.ResolveAll() : status;
}

}  // namespace engine
