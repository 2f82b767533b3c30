/*
 * Registers episode 4's studio types and describes one action class by hand. Register is the entry
 * point, and the action table is filled last, after the general registration and the later-copy
 * classes.
 */
#include "framework_integration/ep04/StudioTypes.h"

#include "framework_integration/StudioTypeRegistration.h"
#include "framework_integration/ep04/ActionConversationExtended.h"
#include "framework_integration/ep04/ActionMCWrapper.h"
#include "framework_integration/ep04/ActionSetActiveCustom.h"
#include "framework_integration/ep04/HotspotUIPositioner.h"
#include "framework_integration/ep04/InteractionStarter.h"
#include "framework_integration/ep04/InteractionUIPositioner.h"
#include "framework_integration/ep04/OnPointerEnterExitInventory.h"

STUDIO_LATER_COPY_INSTANCES(4)

namespace Qv_Episode04 {

namespace {

using Registration = StudioTypeRegistration<Ep>;
using Table = FrameworkAction::ClassTable;

// Each string is tied to a member separately, so renaming a member does not change the name it is
// registered under.
void RegisterActions() {
    Table::Register<ActionSetActiveCustom>(Registration::FullName("ActionSetActiveCustom"))
        .Base<FrameworkAction>()
        .Field("parameterID", &ActionSetActiveCustom::parameterID)
        .Field("constantID", &ActionSetActiveCustom::constantID)
        .Field("ObjectToAffect", &ActionSetActiveCustom::ObjectToAffect)
        .Field("SetToVisible", &ActionSetActiveCustom::SetToVisible);
}

}  // namespace

void StudioTypes::Register() {
    // The three steps go in as one lambda, so Once governs them together.
    Registration::Once([] {
        RegisterTypes();
        Registration::LaterCopyClasses("VTL_Episode04.");
        RegisterActions();
    });
}

}  // namespace Qv_Episode04
