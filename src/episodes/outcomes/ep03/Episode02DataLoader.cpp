/*
 * Fills a record of story outcomes from the cross-episode flags and passes it on to episode 3's
 * variables and inventory. The pointer current_ decides which record is filled: the component's
 * own at first, the default one after SetDefaultEpisodeData. That method only switches the pointer
 * and logs; the framework changes only when UpdateFrameworkEpisodeData runs.
 */
#include "episodes/outcomes/ep03/Episode02DataLoader.h"

#include <string>

#include "adventure/Episode03.h"
#include "core/TextForm.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "save/CrossEpisodesData.h"

namespace Qv_Episode03 {

namespace {

constexpr int kRididuDeadVariableId = 0;
constexpr int kRedClothVariableId = 1;
constexpr int kSwordVariableId = 10;
constexpr int kDinerVariableId = 7;
constexpr int kSnitchOnRovizVariableId = 11;
constexpr int kSnitchOnMugshotsVariableId = 12;
constexpr int kVuvShotKingVariableId = 13;
// Item ids and variable ids are separate number ranges: 1 is the red cloth in both, but 2 is the
// sword only as an item, its variable being 10.
constexpr int kRedClothItemId = 1;
constexpr int kSwordItemId = 2;

// Adds one more on each call without checking what is already held, so loading twice in the same
// game gives the items twice.
void GiveItem(int itemId) {
    if (auto* inventory = FrameworkServiceLocator::RuntimeInventory()) {
        inventory->Add(itemId, 1);
    }
}

}  // namespace

void Episode02DataLoader::RegisterType() {
    using D = EpisodeData;
    engine::TypeRegistry::Struct<D>("Qv_Episode03.Episode02DataLoader.EpisodeData")
        .Field("IsRididuDead", &D::IsRididuDead)
        .Field("WasRedClothPickedUp", &D::WasRedClothPickedUp)
        .Field("WasLVL6SwordPickedUp", &D::WasLVL6SwordPickedUp)
        .Field("DidBurnDownDiner", &D::DidBurnDownDiner)
        .Field("DidSnitchOnRoviz", &D::DidSnitchOnRoviz)
        .Field("DidSnitchOnMugshots", &D::DidSnitchOnMugshots)
        .Field("DidVuvShootKing", &D::DidVuvShootKing)
        .Field("CurrentChapter", &D::CurrentChapter)
        .Field("DidTalkToTigren", &D::DidTalkToTigren);
    using L = Episode02DataLoader;
    engine::TypeRegistry::Component<L>("Qv_Episode03.Episode02DataLoader")
        .Field("DefaultEpisodeData", &L::DefaultEpisodeData)
        .Field("_currentEpisodeData", &L::_currentEpisodeData)
        .Operation("UpdateFrameworkEpisodeData", &L::UpdateFrameworkEpisodeData)
        .Operation("SetDefaultEpisodeData", &L::SetDefaultEpisodeData);
}

void Episode02DataLoader::UpdateFrameworkEpisodeData() {
    EpisodeData& data = *current_;
    // The seven saved flags replace whatever the current record held, including the default
    // record's values if that one is current. CurrentChapter and DidTalkToTigren are not loaded
    // and keep theirs.
    data.IsRididuDead = CrossEpisodesData::IsRididuDead();
    data.WasRedClothPickedUp = CrossEpisodesData::HasRedCloth();
    data.WasLVL6SwordPickedUp = CrossEpisodesData::HasLvl6Sword();
    data.DidBurnDownDiner = CrossEpisodesData::DidBurnDownDine();
    data.DidSnitchOnRoviz = CrossEpisodesData::DidSnitchOnRoviz();
    data.DidSnitchOnMugshots = CrossEpisodesData::DidSnitchOnMugshots();
    data.DidVuvShootKing = CrossEpisodesData::DidVuvShootKing();

    using Globals = FrameworkGlobalVariables;
    // The booleans are written whether true or false, so no value from before the load survives in
    // them.
    Globals::SetBooleanValue(kRididuDeadVariableId, data.IsRididuDead);
    Globals::SetBooleanValue(kRedClothVariableId, data.WasRedClothPickedUp);
    Globals::SetBooleanValue(kSwordVariableId, data.WasLVL6SwordPickedUp);
    if (auto* variables = FrameworkServiceLocator::RuntimeVariables()) {
        if (auto* diner = variables->GetVariable(kDinerVariableId)) {
            // This variable is set through its number instead of SetBooleanValue: 1 for burned
            // down, 0 for not. If the variable store or the variable is absent, the step is
            // skipped and the rest still runs.
            diner->val = data.DidBurnDownDiner ? 1 : 0;
        }
    }
    Globals::SetBooleanValue(kSnitchOnRovizVariableId, data.DidSnitchOnRoviz);
    Globals::SetBooleanValue(kSnitchOnMugshotsVariableId, data.DidSnitchOnMugshots);
    Globals::SetBooleanValue(kVuvShotKingVariableId, data.DidVuvShootKing);
    // A false flag only means that nothing is added; an item already in the inventory is not taken
    // away.
    if (data.WasRedClothPickedUp) {
        GiveItem(kRedClothItemId);
    }
    if (data.WasLVL6SwordPickedUp) {
        GiveItem(kSwordItemId);
    }
}

void Episode02DataLoader::SetDefaultEpisodeData() {
    // No method points current_ back to the component's own record, so the switch lasts as long as
    // the component does.
    current_ = &DefaultEpisodeData;
    engine::Log::Info("Default data set as the episode data.");
    const EpisodeData& d = *current_;
    // Shows the record as it stands before any later load overwrites it. The chapter and the
    // Tigren flag are left out of the text.
    engine::Log::Info("Current Episode Data: \nIsRididuDead: " + TextForm::Of(d.IsRididuDead) +
                      "\nWasRedClothPickedUp: " + TextForm::Of(d.WasRedClothPickedUp) +
                      "\nWasLvL6SwordPickedUp: " + TextForm::Of(d.WasLVL6SwordPickedUp) +
                      "\nDidBurnDownDiner: " + TextForm::Of(d.DidBurnDownDiner) +
                      "\nDidSnitchOnRoviz: " + TextForm::Of(d.DidSnitchOnRoviz) +
                      "\nDidSnitchOnMugshots: " + TextForm::Of(d.DidSnitchOnMugshots) +
                      "\nDidVuvShootKing: " + TextForm::Of(d.DidVuvShootKing));
}

}  // namespace Qv_Episode03
