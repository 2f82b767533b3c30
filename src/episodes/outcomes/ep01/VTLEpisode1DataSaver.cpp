/*
 * Stores three outcomes of episode 1 as cross-episode flags, two from what the inventory holds at
 * the moment of the call and one from a global variable. An item given away earlier is therefore
 * saved as not held.
 */
#include "episodes/outcomes/ep01/VTLEpisode1DataSaver.h"

#include "adventure/Episode01.h"
#include "engine/TypeBuilder.h"
#include "save/CrossEpisodesData.h"

namespace VTL_Episode01 {

namespace {

// Item ids are per episode: episode 2 uses 15 and 19 for these two.
constexpr int kRedClothItemId = 16;
constexpr int kSwordItemId = 27;
constexpr int kRididuDeadVariableId = 22;

bool IsCarrying(int itemId) {
    const auto* inventory = Qv_Episode01::FrameworkServiceLocator::RuntimeInventory();
    // Without an inventory the flag is written as false, not left at its former value.
    return inventory != nullptr && inventory->IsCarryingItem(itemId);
}

}  // namespace

void VTLEpisode1DataSaver::RegisterType() {
    engine::TypeRegistry::Component<VTLEpisode1DataSaver>("VTL_Episode01.VTLEpisode1DataSaver")
        .Operation("SaveEpisode1Data", &VTLEpisode1DataSaver::SaveEpisode1Data);
}

void VTLEpisode1DataSaver::SaveEpisode1Data() {
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP01_HAS_RED_CLOTH, IsCarrying(kRedClothItemId));
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP01_HAS_SWORD, IsCarrying(kSwordItemId));
    CrossEpisodesData::SaveBoolValue(
        CrossEpisodesData::EP01_IS_RIDIDU_DEAD,
        Qv_Episode01::FrameworkGlobalVariables::GetBooleanValue(kRididuDeadVariableId));
}

}  // namespace VTL_Episode01
