/*
 * Installs the shared system hooks for episode 4, with its own options type, and routes framework
 * pauses to the application.
 */
#include "framework_integration/ep04/SystemSeams.h"

#include "adventure/Episode04.h"
#include "core/ApplicationManager.h"
#include "framework_integration/FrameworkSystemSeams.h"
#include "framework_integration/ep04/OptionsData.h"

namespace Qv_Episode04 {

void SystemSeams::Install() {
    FrameworkSystemSeams<Ep, OptionsData>::Install();
    // Set after the shared install, so this handler stands.
    adventure::FrameworkSeams<Ep>::Get().pauseFramework = [](bool pause) {
        ApplicationManager::PauseAdventureFramework(pause);
    };
}

}  // namespace Qv_Episode04
