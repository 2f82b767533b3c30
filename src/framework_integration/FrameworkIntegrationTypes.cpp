#include "framework_integration/FrameworkIntegrationTypes.h"

#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"
#include "framework_integration/ExitHotspotUIDisplay.h"

void FrameworkIntegrationTypes::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::TypeRegistry::Component<ExitHotspotUIDisplay>("ExitHotspotUIDisplay")
        .Field("ExitLabelText", &ExitHotspotUIDisplay::ExitLabelText)
        .Field("ExitIconImage", &ExitHotspotUIDisplay::ExitIconImage);
}
