/*
 * Makes episode 2's own actions and components known by name, together with the fields that can be
 * set on them. Actions go into the class table of FrameworkAction, components into the engine's
 * TypeRegistry. Register is the entry point and runs the four registration steps in a fixed order.
 */
#include "framework_integration/ep02/StudioTypes.h"

#include "framework_integration/StudioTypeRegistration.h"
#include "framework_integration/ep02/ActionCheckHotspotDoubleClick.h"
#include "framework_integration/ep02/ActionConversationExtended.h"
#include "framework_integration/ep02/ActionMCWrapper.h"
#include "framework_integration/ep02/CheckObjectRelativeToMarker.h"
#include "framework_integration/ep02/HotspotDoubleClickTracker.h"
#include "framework_integration/ep02/HotspotUIPositioner.h"
#include "framework_integration/ep02/InGameUISwitcher.h"
#include "framework_integration/ep02/InteractionStarter.h"
#include "framework_integration/ep02/InteractionUIPositioner.h"
#include "framework_integration/ep02/OnPointerEnterExitInventory.h"

STUDIO_LATER_COPY_INSTANCES(2)

namespace Qv_Episode02 {

namespace {

using Registration = StudioTypeRegistration<Ep>;
using Table = FrameworkAction::ClassTable;

void RegisterActions() {
    // Registered without fields of its own; only its base class is named.
    Table::Register<ActionCheckHotspotDoubleClick>(Registration::FullName("ActionCheckHotspotDoubleClick"))
        .Base<FrameworkCheckAction>();
    using Marker = CheckObjectRelativeToMarker;
    // The strings are separate from the C++ identifiers, so renaming a member leaves its
    // registered name as it was.
    Table::Register<Marker>(Registration::FullName("CheckObjectRelativeToMarker"))
        .Base<FrameworkCheckAction>()
        .Field("targetObject", &Marker::targetObject)
        .Field("parameterID", &Marker::parameterID)
        .Field("constantID", &Marker::constantID)
        .Field("ReferentMarker", &Marker::ReferentMarker)
        .Field("markerParameterID", &Marker::markerParameterID)
        .Field("markerID", &Marker::markerID)
        .Field("ObjectLocation", &Marker::ObjectLocation);
}

void RegisterComponents() {
    using engine::TypeRegistry;
    using Tracker = VTL_Episode02::HotspotDoubleClickTracker;
    // The name comes from the tracker's own constant, so it is kept in one place.
    TypeRegistry::Component<Tracker>(Tracker::kFullName)
        .Field("DoubleClickingType", &Tracker::DoubleClickingType);
    using Switcher = VTL_Episode02::InGameUISwitcher;
    // Spelled out with the VTL_Episode02 prefix because the class lives in that namespace, not in
    // Qv_Episode02.
    TypeRegistry::Component<Switcher>("VTL_Episode02.InGameUISwitcher")
        .Field("ScenesWhereTurnOff", &Switcher::ScenesWhereTurnOff)
        .Field("ScenesWhereNOTurnOn", &Switcher::ScenesWhereNOTurnOn)
        .Field("InGameMenuName1", &Switcher::InGameMenuName1)
        .Field("InGameMenuName2", &Switcher::InGameMenuName2)
        .Field("turnOnMenusAL", &Switcher::turnOnMenusAL)
        .Field("turnOffMenusAL", &Switcher::turnOffMenusAL);
}

}  // namespace

void StudioTypes::Register() {
    // The framework copy's types come first, then the shared template classes, then the classes
    // special to this episode.
    Registration::Once([] {
        RegisterTypes();
        // The prefix matches the namespace that holds this episode's aliases, such as
        // HotspotUIPositioner.
        Registration::LaterCopyClasses("VTL_Episode02.");
        RegisterActions();
        RegisterComponents();
    });
}

}  // namespace Qv_Episode02
