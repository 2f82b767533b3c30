/*
 * Polls an input button each frame and, on a press, switches the configured menu on or off.
 */
#include "framework_integration/ep01/OnInputMenuStateChanger.h"

namespace VTL_Episode01 {

using Locator = Qv_Episode01::FrameworkServiceLocator;

// Refreshes the pointer on every call, so a press acts on the menu currently known by that name.
Qv_Episode01::FrameworkMenu* OnInputMenuStateChanger::Menu() {
    Qv_Episode01::FrameworkPlayerMenus* menus = Locator::PlayerMenus();
    _menu = menus != nullptr ? menus->GetMenuWithName(MenuName) : nullptr;
    return _menu;
}

void OnInputMenuStateChanger::Start() {
    Menu();
}

void OnInputMenuStateChanger::Update() {
    Qv_Episode01::FrameworkPlayerInput* input = Locator::PlayerInput();
    if (input == nullptr || !input->InputGetButtonDown(InputAxis, false)) {
        return;
    }
    Qv_Episode01::FrameworkMenu* menu = Menu();
    if (menu == nullptr) {
        return;
    }
    // TurnOn is skipped for an enabled menu, while TurnOff is called whatever the menu's state.
    if (NewMenuState == MenuState::Off) {
        menu->TurnOff(DoFade);
    } else if (!menu->IsEnabled()) {
        menu->TurnOn(DoFade);
    }
}

}  // namespace VTL_Episode01
