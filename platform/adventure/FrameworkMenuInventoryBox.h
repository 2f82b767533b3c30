#pragma once

#include "adventure/FrameworkInvItem.h"
#include "adventure/FrameworkMenuElement.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"

namespace adventure {

// A menu element that shows the carried items in slots, from the item at offset on.
template <class E>
class FrameworkMenuInventoryBox : public FrameworkMenuElement<E> {
public:
    int offset = 0;

    // The item shown at the slot, or nothing for an empty slot.
    const FrameworkInvItem* GetItem(int slot) const {
        const auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory();
        const int index = offset + slot;
        if (inventory == nullptr || slot < 0 || index < 0 ||
            static_cast<std::size_t>(index) >= inventory->localItems.size()) {
            return nullptr;
        }
        return &inventory->localItems[static_cast<std::size_t>(index)];
    }
};

}  // namespace adventure
