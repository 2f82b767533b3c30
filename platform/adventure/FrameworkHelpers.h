#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkReferences.h"
#include "adventure/FrameworkRuntimeActionList.h"
#include "adventure/FrameworkScreenRect.h"
#include "adventure/FrameworkSeams.h"
#include "engine/ClassState.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Template.h"
#include "engine/Vector2.h"

namespace adventure {

// Static helpers of the copy: its references asset, resource paths in its folder, and running
// or skipping action-list assets.
template <class E>
class FrameworkHelpers {
public:
    // "VTL_EpisodeNN/" + name.
    static std::string Path(std::string_view name) {
        return std::string(E::folder) + "/" + std::string(name);
    }

    // Loaded once and cached; while it is missing every call tries again.
    static FrameworkReferences<E>* GetReferences() {
        if (!ReferencesCache()) {
            ReferencesCache() = std::dynamic_pointer_cast<FrameworkReferences<E>>(
                FrameworkSeams<E>::Get().resourcesLoad(Path("References")));
        }
        return ReferencesCache().get();
    }
    // The references if they are loaded; never loads them.
    static FrameworkReferences<E>* CachedReferences() { return ReferencesCache().get(); }
    // Forgets the cached references (the system swaps the injected players and managers).
    static void ClearReferences() { ReferencesCache().reset(); }

    // Restoring saved objects never looks assets up by name: the asset passed in is kept.
    static std::shared_ptr<engine::Asset> RetrieveAsset(const std::shared_ptr<engine::Asset>& original,
                                                        std::string_view name) {
        std::string message = "RetrieveAsset \"" + std::string(name) + "\" Tarnwick Prevented";
        if constexpr (E::retrieveAssetTellsNull) {
            message += original ? ", original file was null? False" : ", original file was null? True";
        }
        engine::Log::Warning(message);
        return original;
    }

    // The square of the given size centred on a screen position.
    static FrameworkScreenRect GUIBox(engine::Vector2 position, float size) {
        return {position.x - size / 2.0f, position.y - size / 2.0f, size, size};
    }

    static FrameworkActionList<E>* RunActionListAsset(
        const std::shared_ptr<FrameworkActionListAsset<E>>& asset, int start = 0,
        bool addToSkipQueue = true) {
        if (!asset) {
            return nullptr;
        }
        FrameworkActionList<E>* list = CreateRuntimeList(asset);
        list->Interact(start, addToSkipQueue);
        return list;
    }

    static void SkipActionListAsset(const std::shared_ptr<FrameworkActionListAsset<E>>& asset,
                                    int start = 0) {
        if (!asset) {
            return;
        }
        FrameworkActionList<E>* list = CreateRuntimeList(asset);
        list->Skip(start);
        engine::Object::Destroy(list->GetGameObject());
    }

private:
    static std::shared_ptr<FrameworkReferences<E>>& ReferencesCache() {
        static engine::ClassState<std::shared_ptr<FrameworkReferences<E>>> references;
        return references;
    }

    static FrameworkActionList<E>* CreateRuntimeList(
        const std::shared_ptr<FrameworkActionListAsset<E>>& asset) {
        engine::GameObject* object = nullptr;
        if (auto loaded = FrameworkSeams<E>::Get().resourcesLoad(Path("RuntimeActionList"))) {
            if (auto* runnerTemplate = dynamic_cast<engine::Template*>(loaded.get())) {
                object = runnerTemplate->Instantiate();
            }
        }
        if (object == nullptr) {
            object = engine::GameObject::Create("RuntimeActionList");
        }
        auto* list = object->GetComponent<FrameworkActionList<E>>();
        if (list == nullptr) {
            list = object->AddComponent<FrameworkRuntimeActionList<E>>();
        }
        list->source = FrameworkActionList<E>::ActionListSource::AssetFile;
        list->assetFile = asset;
        list->useParameters = asset->useParameters;
        return list;
    }
};

template <class E>
void FrameworkActionListAsset<E>::Interact() {
    FrameworkHelpers<E>::RunActionListAsset(this->shared_from_this());
}

}  // namespace adventure
