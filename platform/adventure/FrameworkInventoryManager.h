/*
 * Holds the item definitions in a data asset and finds one by id with a linear search.
 */
#pragma once

#include <vector>

#include "adventure/FrameworkInvItem.h"
#include "engine/DataAsset.h"

namespace adventure {

// Every inventory item the copy knows.
template <class E>
class FrameworkInventoryManager : public engine::DataAsset {
public:
    std::vector<FrameworkInvItem> items;

    // Null for an unknown id; changing items can invalidate the returned pointer.
    const FrameworkInvItem* GetItem(int id) const {
        for (const auto& item : items) {
            if (item.id == id) {
                return &item;
            }
        }
        return nullptr;
    }
};

}  // namespace adventure
