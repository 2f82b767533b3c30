#include "launcher/LauncherSelectables.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "input/RuntimeNavRebakeUtilities.h"

void LauncherSelectables::RecheckBelow(const engine::GameObject& root) {
    std::vector<engine::Selectable*> selectables = root.GetComponentsInChildren<engine::Selectable>();
    RuntimeNavRebakeUtilities::RecheckNavigation(selectables);
}
