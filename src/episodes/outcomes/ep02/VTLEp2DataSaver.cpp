/*
 * Writes seven cross-episode flags from the state of episode 2 at the moment of the call: four
 * from global booleans, two from the inventory and one from a pop-up variable. The three episode 1
 * flags are overwritten, so a cloth lost in episode 2 counts as not held from then on.
 */
#include "episodes/outcomes/ep02/VTLEp2DataSaver.h"

#include "adventure/Episode02.h"
#include "engine/TypeBuilder.h"
#include "save/CrossEpisodesData.h"

namespace VTL_Episode02 {

namespace {

constexpr int kRididuDeadVariableId = 0;
constexpr int kRedClothItemId = 15;
constexpr int kSwordItemId = 19;
constexpr int kDinerPopUpId = 16;
constexpr int kSnitchOnRovizVariableId = 68;
constexpr int kSnitchOnMugshotsVariableId = 69;
constexpr int kVuvShotKingVariableId = 17;

bool IsCarrying(int itemId) {
    const auto* inventory = Qv_Episode02::FrameworkServiceLocator::RuntimeInventory();
    return inventory != nullptr && inventory->IsCarryingItem(itemId);
}

bool Global(int id) {
    return Qv_Episode02::FrameworkGlobalVariables::GetBooleanValue(id, true);
}

bool DinerBurned() {
    auto* variables = Qv_Episode02::FrameworkServiceLocator::RuntimeVariables();
    // The choice is recognised by its label, compared exactly and with case, so renaming that
    // label in the variable's setup would turn the flag false. Without runtime variables the
    // result is false as well.
    return variables != nullptr && variables->GetPopUpText(kDinerPopUpId) == "Diner";
}

}  // namespace

void VTLEp2DataSaver::RegisterType() {
    engine::TypeRegistry::Component<VTLEp2DataSaver>("VTL_Episode02.VTLEp2DataSaver")
        .Operation("SaveEpisode2Data", &VTLEp2DataSaver::SaveEpisode2Data);
}

void VTLEp2DataSaver::SaveEpisode2Data() {
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP01_IS_RIDIDU_DEAD, Global(kRididuDeadVariableId));
    // Both item flags need the inventory in its full state: a save between InventoryManager's
    // ClearInventory and RefillInventory would store false for each.
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP01_HAS_RED_CLOTH, IsCarrying(kRedClothItemId));
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP01_HAS_SWORD, IsCarrying(kSwordItemId));
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP02_DID_BURN_DOWN_DINE, DinerBurned());
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP02_DID_SNITCH_ON_ROVIZ,
                                     Global(kSnitchOnRovizVariableId));
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP02_DID_SNITCH_ON_MUGSHOTS,
                                     Global(kSnitchOnMugshotsVariableId));
    CrossEpisodesData::SaveBoolValue(CrossEpisodesData::EP02_DID_VUV_SHOOT_KING,
                                     Global(kVuvShotKingVariableId));
}

}  // namespace VTL_Episode02
