/*
 * Binds text names to the input area's C++ types, member pointers and methods in the engine's type
 * registry. One function does it all: a static flag lets the first call through, the input-mapping
 * layer's types and the icon asset go first, and the components follow with their fields and
 * operations. The names are plain strings, so renaming a C++ member does not rename its entry.
 * Runtime state such as _listensToClicks is left out.
 */
#include "input/InputTypes.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "input/CrossPlatformInputManager.h"
#include "input/CrossPlatformMenuManager.h"
#include "input/GamepadIconMapping.h"
#include "input/HighlightButtonDeactivator.h"
#include "input/HighlightInteraction.h"
#include "input/InputActionButtonShortcut.h"
#include "input/InputModeManager.h"
#include "input/InteractionUIGamepadMapping.h"
#include "input/InventoryMenuInputManager.h"
#include "input/NavigableMenuInputManager.h"
#include "input/SliderMoveHandler.h"
#include "input/UITemporarilyOverrideNavigation.h"
#include "input/XboxLanguageOptionDisable.h"
#include "inputmap/InputMapTypes.h"

void RegisterInputTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the registrations run, so a call that came back in here from one of them would
    // return at once instead of registering twice.
    registered = true;
    inputmap::RegisterTypes();
    GamepadIconMapping::RegisterType();
    using engine::TypeRegistry;
    // Member pointers obey the usual access rules, so a field or operation named in this free
    // function must be public in its class, or the class must befriend the function.
    TypeRegistry::Component<CrossPlatformInputManager>("CrossPlatformInputManager")
        .Field("SplashSceneName", &CrossPlatformInputManager::SplashSceneName)
        .Field("LauncherSceneName", &CrossPlatformInputManager::LauncherSceneName)
        .Field("_playerId", &CrossPlatformInputManager::_playerId)
        .Field("_cursorInteractAction", &CrossPlatformInputManager::_cursorInteractAction)
        .Field("_cursorInspectAction", &CrossPlatformInputManager::_cursorInspectAction)
        .Field("_rebindingInputAction", &CrossPlatformInputManager::_rebindingInputAction)
        .Operation("TnwCacheMousePos", &CrossPlatformInputManager::TnwCacheMousePos)
        .Operation("TnwRestoreMousePos", &CrossPlatformInputManager::TnwRestoreMousePos)
        .Operation("SetOverrideIsInteractionEnabled",
                   &CrossPlatformInputManager::SetOverrideIsInteractionEnabled);
    // Registered without fields, so _psMouseMovementScale cannot be set through this entry and
    // keeps its initial 1.0.
    TypeRegistry::Component<InputModeManager>("InputModeManager");
    TypeRegistry::Component<NavigableMenuInputManager>("NavigableMenuInputManager")
        .Field("_onStartSelect", &NavigableMenuInputManager::_onStartSelect)
        .Field("_shouldRebakeNavigationOnActivate",
               &NavigableMenuInputManager::_shouldRebakeNavigationOnActivate)
        .Field("OnBeforeRecheckNavigation", &NavigableMenuInputManager::OnBeforeRecheckNavigation)
        .Operation("StartRebakeAfterFrame", &NavigableMenuInputManager::StartRebakeAfterFrame)
        .Operation("SelectStartSelected", &NavigableMenuInputManager::SelectStartSelected);
    // The base type's entry is made just before this one. Inherited fields such as _onStartSelect
    // are listed there and not repeated here.
    TypeRegistry::Component<InventoryMenuInputManager>("InventoryMenuInputManager")
        .Base<NavigableMenuInputManager>()
        .Field("_menuName", &InventoryMenuInputManager::_menuName)
        .Field("_elementName", &InventoryMenuInputManager::_elementName)
        .Field("_inventoryItemButtons", &InventoryMenuInputManager::_inventoryItemButtons);
    using Override = UITemporarilyOverrideNavigation::NavigationOverrideDefinition;
    // Goes in as a Struct, ahead of the component it is nested in; its registered name leaves out
    // the outer class.
    TypeRegistry::Struct<Override>("NavigationOverrideDefinition")
        .Field("Target", &Override::Target)
        .Field("OverrideValue", &Override::OverrideValue);
    TypeRegistry::Component<UITemporarilyOverrideNavigation>("UITemporarilyOverrideNavigation")
        .Field("_navigationOverrides", &UITemporarilyOverrideNavigation::_navigationOverrides)
        .Operation("Setup", &UITemporarilyOverrideNavigation::Setup);
    TypeRegistry::Component<CrossPlatformMenuManager>("CrossPlatformMenuManager")
        .Field("OnConsolePlatform", &CrossPlatformMenuManager::OnConsolePlatform)
        .Field("OnNoNConsolePlatform", &CrossPlatformMenuManager::OnNoNConsolePlatform);
    TypeRegistry::Component<XboxLanguageOptionDisable>("XboxLanguageOptionDisable")
        .Field("_toDisable", &XboxLanguageOptionDisable::_toDisable);
    // Nothing to set: Awake finds the button on the component's own object.
    TypeRegistry::Component<HighlightButtonDeactivator>("HighlightButtonDeactivator");
    // HiglightOnUseForGamepad is spelled alike in the string and the member; respelling the string
    // would change the name the field is registered under.
    TypeRegistry::Component<HighlightInteraction>("HighlightInteraction")
        .Field("HighlightImage", &HighlightInteraction::HighlightImage)
        .Field("HiglightOnUseForGamepad", &HighlightInteraction::HiglightOnUseForGamepad)
        .Field("InteractionIds", &HighlightInteraction::InteractionIds);
    using Icon = InteractionUIGamepadMapping::IconImage;
    // Unlike NavigationOverrideDefinition, this name includes the outer class. The component's
    // _iconImages field is a vector of this struct.
    TypeRegistry::Struct<Icon>("InteractionUIGamepadMapping.IconImage")
        .Field("IsSecondary", &Icon::IsSecondary)
        .Field("Image", &Icon::Image);
    // _iconMapping points to the asset type registered at the top; left null, it gives the icons
    // an empty sprite name.
    TypeRegistry::Component<InteractionUIGamepadMapping>("InteractionUIGamepadMapping")
        .Field("_iconImages", &InteractionUIGamepadMapping::_iconImages)
        .Field("_iconMapping", &InteractionUIGamepadMapping::_iconMapping);
    // _inputManager is left out because Start fills it. Without a _boundButton a press does
    // nothing.
    TypeRegistry::Component<InputActionButtonShortcut>("InputActionButtonShortcut")
        .Field("_interactionName", &InputActionButtonShortcut::_interactionName)
        .Field("_boundButton", &InputActionButtonShortcut::_boundButton);
    TypeRegistry::Component<SliderMoveHandler>("SliderMoveHandler")
        .Field("Step", &SliderMoveHandler::Step)
        .Field("FastStepButtonAction", &SliderMoveHandler::FastStepButtonAction)
        .Field("FastStep", &SliderMoveHandler::FastStep);
}
