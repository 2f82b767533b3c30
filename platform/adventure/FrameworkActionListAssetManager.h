#pragma once

#include <memory>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkActionListAsset.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace adventure {

// Running action-list assets: whether one runs, and ending its runners.
template <class E>
class FrameworkActionListAssetManager : public engine::Component {
public:
    bool IsListRunning(const std::shared_ptr<FrameworkActionListAsset<E>>& asset) const {
        for (auto* list : Runners(asset)) {
            if (list->IsRunning()) {
                return true;
            }
        }
        return false;
    }

    // Ends every running instance of the asset; the action, when given, names the one that asks.
    void EndAssetList(const std::shared_ptr<FrameworkActionListAsset<E>>& asset, FrameworkAction<E>* action) {
        (void)action;
        for (auto* list : Runners(asset)) {
            list->Kill();
        }
    }

private:
    static std::vector<FrameworkActionList<E>*> Runners(
        const std::shared_ptr<FrameworkActionListAsset<E>>& asset) {
        std::vector<FrameworkActionList<E>*> runners;
        if (!asset) {
            return runners;
        }
        for (auto* list : engine::Object::FindObjectsOfType<FrameworkActionList<E>>()) {
            if (list->source == FrameworkActionList<E>::ActionListSource::AssetFile &&
                list->assetFile == asset) {
                runners.push_back(list);
            }
        }
        return runners;
    }
};

}  // namespace adventure
