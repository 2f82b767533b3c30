/*
 * Packs the tracked items into the bits of one global integer while emptying the inventory, and
 * later runs one action list for each bit that is set. The item table joins the two halves: its
 * order must match the array of lists in RefillInventory.
 */
#include "episodes/outcomes/ep02/InventoryManager.h"

#include <array>

#include "engine/TypeBuilder.h"
#include "episodes/RunActionList.h"

namespace VTL_Episode02 {

namespace {

// Each bit must be a different power of two, so that sums stay unambiguous: sword and feather give
// 2 | 8 = 10.
struct TrackedItem {
    int itemId;
    int bit;
};

// Red cloth, sword, fish skeleton, feather, matches.
constexpr std::array<TrackedItem, 5> kTrackedItems{{{15, 1}, {19, 2}, {8, 4}, {13, 8}, {20, 16}}};

}  // namespace

void InventoryManager::RegisterType() {
    using M = InventoryManager;
    engine::TypeRegistry::Component<M>("VTL_Episode02.InventoryManager")
        .Field("AddRedCloth", &M::AddRedCloth)
        .Field("AddSword", &M::AddSword)
        .Field("AddFishSkeleton", &M::AddFishSkeleton)
        .Field("AddFeather", &M::AddFeather)
        .Field("AddMatches", &M::AddMatches)
        .Field("_inventoryStatusVariableID", &M::_inventoryStatusVariableID)
        .Field("_inventoryStatus", &M::_inventoryStatus)
        .Operation("ClearInventory", &M::ClearInventory)
        .Operation("RefillInventory", &M::RefillInventory);
}

// Items outside the table are removed without a record, and amounts are not kept. A second call on
// the emptied inventory stores 0 and so wipes the earlier record.
void InventoryManager::ClearInventory() {
    int status = 0;
    if (auto* inventory = Qv_Episode02::FrameworkServiceLocator::RuntimeInventory()) {
        for (const auto& item : inventory->localItems) {
            for (const TrackedItem& tracked : kTrackedItems) {
                if (item.id == tracked.itemId) {
                    status |= tracked.bit;
                }
            }
        }
        inventory->localItems.clear();
        inventory->SetNull();
    }
    _inventoryStatus = status;
    Qv_Episode02::FrameworkGlobalVariables::SetIntegerValue(_inventoryStatusVariableID, status);
}

void InventoryManager::RefillInventory() {
    _inventoryStatus = Qv_Episode02::FrameworkGlobalVariables::GetIntegerValue(_inventoryStatusVariableID);
    const std::array<const engine::Ref<Qv_Episode02::FrameworkActionList>*, 5> lists{
        &AddRedCloth, &AddSword, &AddFishSkeleton, &AddFeather, &AddMatches};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // A status of 10 runs AddSword and AddFeather. The global keeps its value, so another
        // refill would run them again.
        if ((_inventoryStatus & kTrackedItems[i].bit) != 0) {
            episodes::RunActionList(*lists[i]);
        }
    }
}

}  // namespace VTL_Episode02
