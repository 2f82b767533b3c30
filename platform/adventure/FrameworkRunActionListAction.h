/*
 * Starts or skips one other action list, with listSource choosing whether the scene reference or
 * the asset pointer is used; the other field is ignored.
 */
#pragma once

#include <memory>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkActionListAsset.h"
#include "adventure/FrameworkHelpers.h"
#include "engine/Ref.h"

namespace adventure {

// The step that starts another action list, a scene list or an action-list asset, and goes on at once.
template <class E>
class FrameworkRunActionListAction : public FrameworkAction<E> {
public:
    enum class ListSource { InScene = 0, AssetFile = 1 };
    // Found by argument-dependent lookup; the range ends at AssetFile, so an enumerator added
    // after it must become the new upper bound.
    friend constexpr engine::EnumRange<ListSource> EnumRangeOf(ListSource) {
        return {ListSource::InScene, ListSource::AssetFile};
    }

    ListSource listSource = ListSource::InScene;
    engine::Ref<FrameworkActionList<E>> actionList;
    std::shared_ptr<FrameworkActionListAsset<E>> invActionList;

    float Run() override {
        if (listSource == ListSource::AssetFile) {
            // The asset pointer is passed on without a null test, whereas an unset scene reference
            // does nothing.
            FrameworkHelpers<E>::RunActionListAsset(invActionList);
        } else if (FrameworkActionList<E>* list = actionList.Get()) {
            list->Interact();
        }
        return 0.0f;
    }
    // Hands the skip on to the chosen list instead of starting it normally.
    void Skip() override {
        if (listSource == ListSource::AssetFile) {
            FrameworkHelpers<E>::SkipActionListAsset(invActionList);
        } else if (FrameworkActionList<E>* list = actionList.Get()) {
            list->Skip();
        }
    }
};

}  // namespace adventure
