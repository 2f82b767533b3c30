/*
 * Finds the menu buttons by their MenuButton marker, not from a list, and skips a marker whose
 * object has no Button.
 */
#include "ui/ep01/MenuBackButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/ep01/MenuButton.h"

namespace VTL_Episode01 {

void MenuBackButton::EnableMenuButtons() {
    for (const MenuButton* marker : engine::Object::FindObjectsOfType<MenuButton>()) {
        if (engine::Button* button = marker->GetComponent<engine::Button>()) {
            button->SetInteractable(true);
        }
    }
}

}  // namespace VTL_Episode01
