#pragma once

#include <string>
#include <vector>

#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "input/NavigableMenuInputManager.h"

namespace engine {
class Button;
}

// The gamepad inventory: a navigable menu whose item buttons, one per slot of the active episode's
// framework inventory box, pick the item in that slot up and start a gamepad drag of it from the
// button's place on the screen.
class InventoryMenuInputManager : public NavigableMenuInputManager {
public:
    // The framework menu that shows the inventory, and its inventory-box element.
    std::string _menuName = "Inventory";
    std::string _elementName;
    // One button per inventory slot, in slot order.
    std::vector<engine::Ref<engine::Button>> _inventoryItemButtons;

    void Activate() override;
    void Deactivate() override;

protected:
    void LateUpdate() override;

private:
    void PickUpSelected();
    void SetButtonsInteractable(bool value);
    engine::Routine EnableButtonsAfterFrame();

    bool _areButtonsInteractable = true;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::ListenerId>> _pickUpListeners;
};
