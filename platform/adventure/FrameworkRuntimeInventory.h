#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkInvItem.h"
#include "adventure/FrameworkInventoryManager.h"
#include "adventure/FrameworkTextParts.h"
#include "engine/Component.h"
#include "engine/NumberFormat.h"

namespace adventure {

// What the player carries, and the item selected for use on a hotspot.
template <class E>
class FrameworkMenu;

template <class E>
class FrameworkRuntimeInventory : public engine::Component {
public:
    // How the pointer touched an element when it was clicked.
    enum class MouseState {
        Normal = 0,
        SingleClick = 1,
        RightClick = 2,
        DoubleClick = 3,
        HeldDown = 4,
        LetGo = 5
    };

    std::vector<FrameworkInvItem> localItems;
    std::optional<FrameworkInvItem> selectedItem;

    void Add(int id, int count = 1) {
        for (auto& item : localItems) {
            if (item.id == id) {
                item.count += count;
                return;
            }
        }
        FrameworkInvItem item;
        item.id = id;
        item.count = count;
        if (const auto* references = FrameworkHelpers<E>::GetReferences();
            references != nullptr && references->inventoryManager) {
            if (const auto* known = references->inventoryManager->GetItem(id)) {
                item.label = known->label;
            }
        }
        localItems.push_back(item);
    }
    void Remove(int id) {
        std::erase_if(localItems, [id](const FrameworkInvItem& item) { return item.id == id; });
        if (selectedItem && selectedItem->id == id) {
            SetNull();
        }
    }
    bool IsCarryingItem(int id) const {
        for (const auto& item : localItems) {
            if (item.id == id) {
                return true;
            }
        }
        return false;
    }
    void SelectItemByID(int id) {
        for (const auto& item : localItems) {
            if (item.id == id) {
                selectedItem = item;
                return;
            }
        }
    }
    void SetNull() { selectedItem.reset(); }

    // A click on a slot of an inventory box: a plain press picks the item shown there up as the
    // selected item; an empty slot changes nothing.
    template <class Box>
    void ProcessInventoryBoxClick(FrameworkMenu<E>& menu, Box& box, int slot, MouseState state) {
        (void)menu;
        if (state != MouseState::Normal) {
            return;
        }
        if (const FrameworkInvItem* item = box.GetItem(slot)) {
            selectedItem = *item;
        }
    }

    // The saved form of the carried items: "id:count" joined by "|".
    std::string GetInventoryData() const {
        std::string text;
        for (const auto& item : localItems) {
            if (!text.empty()) {
                text += '|';
            }
            text += engine::FormatInt(item.id) + ':' + engine::FormatInt(item.count);
        }
        return text;
    }
    // Entries that do not parse are skipped.
    void SetInventoryData(std::string_view text) {
        localItems.clear();
        selectedItem.reset();
        FrameworkTextParts::ForEach(text, '|', [this](std::string_view entry) {
            const auto colon = entry.find(':');
            int id = 0;
            int count = 0;
            if (colon != std::string_view::npos && FrameworkTextParts::ParseInt(entry.substr(0, colon), id) &&
                FrameworkTextParts::ParseInt(entry.substr(colon + 1), count)) {
                Add(id, count);
            }
        });
    }
};

}  // namespace adventure
