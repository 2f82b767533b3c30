#pragma once

#include "adventure/Episode02.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// Empties the player's inventory into a bit set kept in a global integer of episode 2, and later gives
// back the tracked items (red cloth, sword, fish skeleton, feather, matches) through the scene's lists.
class InventoryManager : public engine::Component {
public:
    engine::Ref<Qv_Episode02::FrameworkActionList> AddRedCloth;
    engine::Ref<Qv_Episode02::FrameworkActionList> AddSword;
    engine::Ref<Qv_Episode02::FrameworkActionList> AddFishSkeleton;
    engine::Ref<Qv_Episode02::FrameworkActionList> AddFeather;
    engine::Ref<Qv_Episode02::FrameworkActionList> AddMatches;
    int _inventoryStatusVariableID = 64;
    int _inventoryStatus = 0;

    static void RegisterType();

    void ClearInventory();
    void RefillInventory();
};

}  // namespace VTL_Episode02
