#pragma once

#include <vector>

#include "adventure/FrameworkInvItem.h"
#include "adventure/FrameworkMenuElement.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace adventure {

// A menu element that shows the carried items in slots, from the item at offset on. Each slot can be
// linked to a scene button (by constant id): the button's first text shows the slot's item, and a click
// on it selects that item.
template <class E>
class FrameworkMenuInventoryBox : public FrameworkMenuElement<E> {
public:
    int offset = 0;
    // The constant ids of the slots' buttons, in slot order.
    std::vector<int> uiSlots;
    // While linked (not stored with the menu): the slots' buttons and their texts.
    std::vector<engine::Ref<engine::Button>> uiSlotButtons;
    std::vector<engine::Ref<engine::Text>> uiSlotTexts;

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
