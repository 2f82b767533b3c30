/*
 * On Awake, this component logs scenes that stand in both of its lists, then runs at most one of
 * two action lists, picked by the current scene's name. A scene in ScenesWhereTurnOff gets the
 * turn-off list, one in ScenesWhereNOTurnOn is left as it is, and a scene in neither gets the
 * turn-on list.
 */
#include "framework_integration/ep02/InGameUISwitcher.h"

#include <algorithm>

#include "engine/Log.h"

namespace VTL_Episode02 {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void InGameUISwitcher::Awake() {
    CheckSceneListsContainErrors();
    SwitchInGameUIOnOff();
}

void InGameUISwitcher::CheckSceneListsContainErrors() const {
    // A scene in both lists is only logged; switching still goes on afterwards.
    for (const std::string& scene : ScenesWhereTurnOff) {
        if (Contains(ScenesWhereNOTurnOn, scene)) {
            engine::Log::Error("Both ScenesWhereNOTurnOn list and ScenesWhereTurnOff list containt scene: " +
                               scene);
        }
    }
}

void InGameUISwitcher::SwitchInGameUIOnOff() const {
    const std::string scene = Qv_Episode02::EngineVersionHandler::GetCurrentSceneName();
    Qv_Episode02::FrameworkPlayerMenus* menus = Qv_Episode02::FrameworkServiceLocator::PlayerMenus();
    // Both menus must be found by name, or neither action list runs.
    if (menus == nullptr || menus->GetMenuWithName(InGameMenuName1) == nullptr ||
        menus->GetMenuWithName(InGameMenuName2) == nullptr) {
        engine::Log::Warning(
            "InGameUISwitcher : Cannot find inGameMenu! (it is ok if this happens only on the first scene "
            "load)");
        return;
    }
    // Tested first, so a scene in both lists is switched off.
    if (Contains(ScenesWhereTurnOff, scene)) {
        if (turnOffMenusAL) {
            turnOffMenusAL->Interact();
        }
    } else if (!Contains(ScenesWhereNOTurnOn, scene)) {
        if (turnOnMenusAL) {
            turnOnMenusAL->Interact();
        }
    }
}

}  // namespace VTL_Episode02
