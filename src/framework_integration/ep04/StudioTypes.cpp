#include "framework_integration/ep04/StudioTypes.h"

#include "framework_integration/StudioTypeRegistration.h"
#include "framework_integration/ep04/ActionConversationExtended.h"
#include "framework_integration/ep04/ActionMCWrapper.h"
#include "framework_integration/ep04/ActionSetActiveCustom.h"
#include "framework_integration/ep04/ActionUnlockSteamAchievement.h"
#include "framework_integration/ep04/HotspotUIPositioner.h"
#include "framework_integration/ep04/InteractionStarter.h"
#include "framework_integration/ep04/InteractionUIPositioner.h"
#include "framework_integration/ep04/OnPointerEnterExitInventory.h"

template class ActionConversationExtended<adventure::Ep<4>>;
template class ActionMCWrapper<adventure::Ep<4>>;
template class AchievementUnlockAction<adventure::Ep<4>, VTL_Episode04::AchievementAPIName>;
template class HotspotUIPositioner<adventure::Ep<4>>;
template class InteractionUIPositioner<adventure::Ep<4>>;
template class OnPointerEnterExitInventory<adventure::Ep<4>>;
template class InteractionStarter<adventure::Ep<4>>;

namespace Qv_Episode04 {

namespace {

using Registration = StudioTypeRegistration<Ep>;
using Table = FrameworkAction::ClassTable;

void RegisterActions() {
    Registration::ConversationExtended();
    Registration::MCWrapper();
    Registration::UnlockAchievement<VTL_Episode04::AchievementAPIName>("ActionUnlockSteamAchievement");
    Table::Register<ActionSetActiveCustom>(Registration::FullName("ActionSetActiveCustom"))
        .Base<FrameworkAction>()
        .Field("parameterID", &ActionSetActiveCustom::parameterID)
        .Field("constantID", &ActionSetActiveCustom::constantID)
        .Field("ObjectToAffect", &ActionSetActiveCustom::ObjectToAffect)
        .Field("SetToVisible", &ActionSetActiveCustom::SetToVisible);
}

void RegisterComponents() {
    Registration::LabelPositioner("VTL_Episode04.HotspotUIPositioner");
    Registration::InteractionPanel("VTL_Episode04.InteractionUIPositioner");
    Registration::InventoryExit("VTL_Episode04.OnPointerEnterExitInventory");
    Registration::Starter("VTL_Episode04.InteractionStarter");
}

}  // namespace

void StudioTypes::Register() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterTypes();
    RegisterActions();
    RegisterComponents();
}

}  // namespace Qv_Episode04
