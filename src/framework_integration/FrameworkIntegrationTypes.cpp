/*
 * Registers component types and their fields under string names, then runs each episode's own type
 * registration. The strings are separate from the C++ identifiers, so renaming a member does not
 * change the name that content uses, while editing a string does.
 */
#include "framework_integration/FrameworkIntegrationTypes.h"

#include "engine/TypeBuilder.h"
#include "framework_integration/CustomPlayerReferenceHolder.h"
#include "framework_integration/ExitHotspotUIDisplay.h"
#include "framework_integration/TnwFrameworkPlayerReferenceManager.h"
#include "framework_integration/ep01/StudioTypes.h"
#include "framework_integration/ep02/StudioTypes.h"
#include "framework_integration/ep03/StudioTypes.h"
#include "framework_integration/ep04/StudioTypes.h"

void RegisterFrameworkIntegrationTypes() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the registrations run, so a call that came back here during them would return at
    // once.
    done = true;
    using Holder = CustomPlayerReferenceHolder;
    engine::TypeRegistry::Component<Holder>("CustomPlayerReferenceHolder")
        .Field("DefaultPlayerTemplate", &Holder::DefaultPlayerTemplate)
        .Field("PlayerTemplates", &Holder::PlayerTemplates)
        .Field("FrameworkInventoryManager", &Holder::FrameworkInventoryManager)
        .Field("FrameworkMenuManager", &Holder::FrameworkMenuManager);
    // Registered without fields: content can name this component, but no member of it is exposed
    // here.
    engine::TypeRegistry::Component<TnwFrameworkPlayerReferenceManager>("TnwFrameworkPlayerReferenceManager");
    engine::TypeRegistry::Component<ExitHotspotUIDisplay>("ExitHotspotUIDisplay")
        .Field("ExitLabelText", &ExitHotspotUIDisplay::ExitLabelText)
        .Field("ExitIconImage", &ExitHotspotUIDisplay::ExitIconImage);
    Qv_Episode01::StudioTypes::Register();
    Qv_Episode02::StudioTypes::Register();
    Qv_Episode03::StudioTypes::Register();
    Qv_Episode04::StudioTypes::Register();
}
