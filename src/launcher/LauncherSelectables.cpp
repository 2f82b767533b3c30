/*
 * Passes the launcher's navigation repair on to RuntimeNavRebakeUtilities.
 */
#include "launcher/LauncherSelectables.h"

#include "input/RuntimeNavRebakeUtilities.h"

void LauncherSelectables::RecheckBelow(const engine::GameObject& root) {
    RuntimeNavRebakeUtilities::RecheckNavigationBelow(root);
}
