#pragma once

#include "adventure/FrameworkCheckAction.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"

namespace adventure {

// The step that checks whether the player carries an item.
template <class E>
class FrameworkInventoryCheckAction : public FrameworkCheckAction<E> {
public:
    int invID = 0;

    bool CheckCondition() override {
        const auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory();
        return inventory != nullptr && inventory->IsCarryingItem(invID);
    }
};

}  // namespace adventure
