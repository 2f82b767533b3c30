/*
 * Describes the input layer's data records and components to the engine's type registry, pairing
 * each registered field name with a member pointer. The records come first, from single actions up
 * to whole players, followed by the three components. Values worked out at run time are left out
 * of the registration.
 */
#include "inputmap/InputMapTypes.h"

#include "engine/TypeBuilder.h"
#include "inputmap/InputManager.h"
#include "inputmap/UIInputModule.h"
#include "inputmap/VirtualCursor.h"

namespace inputmap {

void RegisterTypes() {
    // The flag lives as long as the process, so repeated calls return without registering the
    // types again.
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Struct<InputAction>("InputAction")
        .Field("id", &InputAction::id)
        .Field("name", &InputAction::name);
    // actionId is not registered, because InputManager::Configure derives it from actionName and
    // would overwrite any value given in data.
    engine::TypeRegistry::Struct<ActionElementMap>("ActionElementMap")
        .Field("actionName", &ActionElementMap::actionName)
        .Field("element", &ActionElementMap::element)
        .Field("elementIdentifierId", &ActionElementMap::elementIdentifierId)
        .Field("axisContribution", &ActionElementMap::axisContribution);
    engine::TypeRegistry::Struct<ControllerMap>("ControllerMap")
        .Field("name", &ControllerMap::name)
        .Field("controllerType", &ControllerMap::controllerType)
        .Field("enabled", &ControllerMap::enabled)
        .Field("elements", &ControllerMap::elements);
    // The registered name differs from the class name, so data must refer to InputPlayer. Action
    // states, owned joysticks and the last active controller are absent because InputManager fills
    // them in while running.
    engine::TypeRegistry::Struct<Player>("InputPlayer")
        .Field("id", &Player::id)
        .Field("name", &Player::name)
        .Field("hasKeyboard", &Player::hasKeyboard)
        .Field("hasMouse", &Player::hasMouse)
        .Field("maps", &Player::maps);
    // The strings are separate from the C++ identifiers: renaming a member only needs its pointer
    // changed here, while changing a string changes the name under which the field is registered.
    engine::TypeRegistry::Component<InputManager>("InputManager")
        .Field("actions", &InputManager::actions)
        .Field("players", &InputManager::players)
        .Field("joystickPlayerId", &InputManager::joystickPlayerId)
        .Field("deadZone", &InputManager::deadZone);
    engine::TypeRegistry::Component<VirtualCursor>("VirtualCursor")
        .Field("playerId", &VirtualCursor::playerId)
        .Field("horizontalAction", &VirtualCursor::horizontalAction)
        .Field("verticalAction", &VirtualCursor::verticalAction)
        .Field("speed", &VirtualCursor::speed)
        .Field("clampToScreen", &VirtualCursor::clampToScreen)
        .Field("followsMouse", &VirtualCursor::followsMouse);
    engine::TypeRegistry::Component<UIInputModule>("UIInputModule")
        .Field("playerId", &UIInputModule::playerId)
        .Field("horizontalAction", &UIInputModule::horizontalAction)
        .Field("verticalAction", &UIInputModule::verticalAction)
        .Field("submitAction", &UIInputModule::submitAction)
        .Field("cancelAction", &UIInputModule::cancelAction)
        .Field("moveDeadZone", &UIInputModule::moveDeadZone)
        .Field("repeatDelay", &UIInputModule::repeatDelay)
        .Field("actionsPerSecond", &UIInputModule::actionsPerSecond)
        .Field("allowMouseInput", &UIInputModule::allowMouseInput)
        .Field("allowTouchInput", &UIInputModule::allowTouchInput);
}

}  // namespace inputmap
