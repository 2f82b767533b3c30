/*
 * Carries three saved outcomes into episode 2 as global booleans and inventory items, logs them,
 * and then destroys its own object.
 */
#include "episodes/outcomes/ep02/VTLEp1DataReader.h"

#include <string>

#include "adventure/Episode02.h"
#include "core/TextForm.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeBuilder.h"
#include "save/CrossEpisodesData.h"

namespace VTL_Episode02 {

namespace {

// These ids must agree with the ones in VTLEp2DataSaver, which reads the same variable and items
// back.
constexpr int kRididuDeadVariableId = 0;
constexpr int kRedClothVariableId = 1;
constexpr int kRedClothItemId = 15;
constexpr int kSwordItemId = 19;

void GiveItem(int itemId) {
    // Without an inventory the item is skipped silently, while the global booleans are still set.
    if (auto* inventory = Qv_Episode02::FrameworkServiceLocator::RuntimeInventory()) {
        inventory->Add(itemId, 1);
    }
}

}  // namespace

void VTLEp1DataReader::RegisterType() {
    engine::TypeRegistry::Component<VTLEp1DataReader>("VTL_Episode02.VTLEp1DataReader")
        .Operation("ApplyEp1DataToEp2", &VTLEp1DataReader::ApplyEp1DataToEp2);
}

void VTLEp1DataReader::ApplyEp1DataToEp2() {
    const bool isRididuDead = CrossEpisodesData::IsRididuDead();
    const bool hasSword = CrossEpisodesData::HasLvl6Sword();
    const bool hasRedCloth = CrossEpisodesData::HasRedCloth();

    Qv_Episode02::FrameworkGlobalVariables::SetBooleanValue(kRididuDeadVariableId, isRididuDead);
    engine::Log::Info("VTLEp1DataReader: Applying data");
    engine::Log::Info("IsRididuDead: " + TextForm::Of(isRididuDead));
    // Unlike the Rididu variable, this one is written only when true; otherwise it keeps the value
    // it had. The sword has no variable here, only the item.
    if (hasRedCloth) {
        Qv_Episode02::FrameworkGlobalVariables::SetBooleanValue(kRedClothVariableId, true);
        GiveItem(kRedClothItemId);
    }
    engine::Log::Info("HasRedCloth: " + TextForm::Of(hasRedCloth));
    if (hasSword) {
        GiveItem(kSwordItemId);
    }
    engine::Log::Info("HasLvl6Sword: " + TextForm::Of(hasSword));
    // Comes last, and keeps a later call from adding the items a second time.
    engine::Object::Destroy(GetGameObject());
}

}  // namespace VTL_Episode02
