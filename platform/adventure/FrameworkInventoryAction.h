#pragma once

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/EnumRange.h"

namespace adventure {

// The step that gives the player an amount of an item, or takes the item away; it ends at once.
template <class E>
class FrameworkInventoryAction : public FrameworkAction<E> {
public:
    enum class InvAction { Add = 0, Remove = 1 };
    friend constexpr engine::EnumRange<InvAction> EnumRangeOf(InvAction) {
        return {InvAction::Add, InvAction::Remove};
    }

    InvAction invAction = InvAction::Add;
    int invID = 0;
    int amount = 1;

    float Run() override {
        if (auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory()) {
            if (invAction == InvAction::Add) {
                inventory->Add(invID, amount);
            } else {
                inventory->Remove(invID);
            }
        }
        return 0.0f;
    }
};

}  // namespace adventure
