/*
 * Keeps an object tree as JSON and builds it anew for each copy. Instantiate and Check share the
 * same two steps, building the tree and then resolving through the LoadContext, but only
 * Instantiate activates the result.
 */
#include "engine/Template.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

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
        // A failed build can still leave a partial tree in the scene. Detaching hands its
        // ownership to the local pointer, which destroys it at the end of this block.
        if (object != nullptr) {
            std::unique_ptr<GameObject> discarded = object->DetachFromContainer();
        }
        Log::Error("Instantiate failed: " + status.Message());
        return nullptr;
    }
    // Activation comes last, so components wake only after ResolveAll has succeeded.
    Runtime::Current().GetDispatcher().RefreshActive(*object);
    return object;
}

Status Template::Check() const {
    // The scratch scene is a local, so it and what was built in it go away on return.
    Scene scratch(std::string(Name()), origin_, -1);
    LoadContext context(origin_);
    GameObject* object = nullptr;
    Status status = SceneLoader::BuildTree(root_, context, scratch, nullptr, object);
    return status ? context.ResolveAll() : status;
}

bool Template::RootHasComponent(const TypeInfo& type) const {
    const auto components = root_.find("components");
    if (components == root_.end() || !components->is_array()) {
        return false;
    }
    for (const nlohmann::json& component : *components) {
        const auto name = component.find("type");
        if (name == component.end() || !name->is_string()) {
            continue;
        }
        const TypeInfo* found = TypeRegistry::Find(name->get<std::string>());
        // Type names the registry doesn't know are skipped. Components on child objects are not
        // looked at.
        if (found != nullptr && found->IsA(type)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
