#pragma once

#include <vector>

#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkSortingMap.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace adventure {

// Gives its object's sprite (or, with affectChildren, every sprite below it, each keeping its offset from
// the first) the draw order and layer of the sorting-map band it stands in, at the end of every frame.
template <class E>
class FrameworkSortingMapFollower : public engine::Component {
public:
    bool followSortingMap = true;
    bool lockSorting = false;
    bool affectChildren = false;
    // The map to follow; the first map of the loaded scenes when none is set.
    engine::Ref<FrameworkSortingMap<E>> sortingMap;

    // A map found in the scenes is kept while it lives on an active object, so that the frames do not
    // search the scenes; once it is gone or inactive the scenes are searched again.
    FrameworkSortingMap<E>* GetSortingMap() {
        if (FrameworkSortingMap<E>* map = sortingMap.Get()) {
            return map;
        }
        FrameworkSortingMap<E>* found = foundMap_.Get();
        if (found == nullptr || !found->GetGameObject()->ActiveInHierarchy()) {
            found = engine::Object::FindObjectOfType<FrameworkSortingMap<E>>();
            foundMap_ = found;
        }
        return found;
    }

    // Sets the orders and layers from the map now.
    void UpdateRenderers() {
        FrameworkSortingMap<E>* map = GetSortingMap();
        engine::SpriteRenderer* renderer = renderer_.Get();
        if (lockSorting || !followSortingMap || map == nullptr || renderer == nullptr) {
            return;
        }
        const FrameworkSortingArea* area = map->AreaAt(GetGameObject()->Position().y);
        if (area == nullptr) {
            return;
        }
        if (!affectChildren) {
            renderer->sortingOrder = area->order;
            renderer->sortingLayerName = area->layer;
            return;
        }
        for (std::size_t i = 0; i < children_.size(); ++i) {
            if (engine::SpriteRenderer* child = children_[i].Get()) {
                child->sortingOrder = area->order + offsets_[i];
                child->sortingLayerName = area->layer;
            }
        }
        if constexpr (E::breaksCharacterOrderTies) {
            FrameworkSeams<E>::Get().sortingOrderTieBreak();
        }
    }

protected:
    void Start() override {
        renderer_ = GetGameObject()->template GetComponentInChildren<engine::SpriteRenderer>();
        for (engine::SpriteRenderer* child :
             GetGameObject()->template GetComponentsInChildren<engine::SpriteRenderer>()) {
            children_.emplace_back(child);
            offsets_.push_back(renderer_ ? child->sortingOrder - renderer_->sortingOrder : 0);
        }
    }
    void LateUpdate() override { UpdateRenderers(); }

private:
    engine::Ref<FrameworkSortingMap<E>> foundMap_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    std::vector<engine::Ref<engine::SpriteRenderer>> children_;
    std::vector<int> offsets_;
};

}  // namespace adventure
