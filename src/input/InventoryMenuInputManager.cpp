/*
 * Runs the path from a pressed slot button to a dragged item and back. Activate hooks a listener
 * to the item buttons and a frame later decides whether they can be used; a click picks the item
 * up, moves the cursor to the button, starts the drag and locks the buttons. LateUpdate unlocks
 * them once the input layer reports no active cursor and interaction enabled.
 * _areButtonsInteractable links these steps.
 */
#include "input/InventoryMenuInputManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Waits.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework_integration/CrossEpisodeFrameworkUtility.h"
#include "input/CrossPlatformInputManager.h"

namespace {

// The camera of the object tagged "UICamera", else the main camera.
engine::Camera* InterfaceCamera() {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag("UICamera")) {
        if (auto* camera = tagged->GetComponent<engine::Camera>()) {
            return camera;
        }
    }
    return engine::Camera::Main();
}

}  // namespace

void InventoryMenuInputManager::Activate() {
    // A second pass while active would add another listener to each button, and one click would
    // then try to pick up twice.
    if (IsActive()) {
        return;
    }
    NavigableMenuInputManager::Activate();
    CrossEpisodeFrameworkUtility::CloseInteractionMenus();
    if (GetGameObject()->ActiveInHierarchy()) {
        StartRoutine(EnableButtonsAfterFrame());
    }
    for (const engine::Ref<engine::Button>& held : _inventoryItemButtons) {
        if (engine::Button* button = held.Get()) {
            // The id is kept beside its button, so Deactivate removes just these listeners, even
            // if _inventoryItemButtons has changed by then.
            _pickUpListeners.emplace_back(button, button->onClick.AddListener([this] { PickUpSelected(); }));
        }
    }
}

void InventoryMenuInputManager::Deactivate() {
    NavigableMenuInputManager::Deactivate();
    for (auto& [held, listener] : _pickUpListeners) {
        if (engine::Button* button = held.Get()) {
            button->onClick.RemoveListener(listener);
        }
    }
    _pickUpListeners.clear();
}

engine::Routine InventoryMenuInputManager::EnableButtonsAfterFrame() {
    co_await engine::NextFrame{};
    CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
    // Without an input layer the buttons are locked, and LateUpdate leaves them so until there is
    // one.
    SetButtonsInteractable(layer != nullptr && !layer->IsCursorActive());
}

void InventoryMenuInputManager::SetButtonsInteractable(bool value) {
    _areButtonsInteractable = value;
    for (const engine::Ref<engine::Button>& held : _inventoryItemButtons) {
        if (engine::Button* button = held.Get()) {
            button->interactable = value;
            // Neither shown as selected nor as hovered afterwards.
            button->OnDeselect();
            button->OnPointerExit();
        }
    }
}

void InventoryMenuInputManager::PickUpSelected() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::GameObject* selected = events != nullptr ? events->CurrentSelectedGameObject() : nullptr;
    engine::Button* button = selected != nullptr ? selected->GetComponent<engine::Button>() : nullptr;
    const auto it = std::find_if(_inventoryItemButtons.begin(), _inventoryItemButtons.end(),
                                 [button](const engine::Ref<engine::Button>& held) {
                                     return button != nullptr && held.Get() == button;
                                 });
    // The slot is the button's position in the list: the third button gives 2. With nothing
    // selected, or something that is not an item button, it is -1.
    const int slot =
        it != _inventoryItemButtons.end() ? static_cast<int>(it - _inventoryItemButtons.begin()) : -1;
    using Click = CrossEpisodeFrameworkUtility::InventorySlotClick;
    switch (CrossEpisodeFrameworkUtility::ClickInventorySlot(_menuName, _elementName, slot)) {
        // Returns before the cursor, the drag or the buttons are touched, so another slot can be
        // pressed straight away.
        case Click::NoEpisode:
        case Click::EmptySlot:
            return;
        case Click::NotAnInventory:
            engine::Log::Error("InventoryMenuInputManager attached to a noninventory canvas");
            return;
        case Click::PickedUp:
            break;
    }
    const engine::RectTransform* place = button->GetComponent<engine::RectTransform>();
    const engine::Vector3 world = place != nullptr ? place->position : engine::Vector3{};
    const engine::Camera* camera = InterfaceCamera();
    // Without a camera the world x and y serve as the screen point unchanged.
    const engine::Vector2 point =
        camera != nullptr ? camera->WorldToScreenPoint(world) : engine::Vector2{world.x, world.y};
    if (CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance()) {
        // Placed before the drag is switched on, so that the drag starts at the button and not at
        // the cursor's old position.
        layer->SetCursorPosition(point);
        layer->SetDrag(true);
    }
    // Also arms LateUpdate, which returns early while the buttons are interactable.
    SetButtonsInteractable(false);
}

void InventoryMenuInputManager::LateUpdate() {
    CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance();
    if (_areButtonsInteractable || layer == nullptr) {
        return;
    }
    // A finished gamepad drag returns the player to the inventory slots.
    if (!layer->IsCursorActive() && layer->IsInteractionEnabled()) {
        // Sets the flag, so this block runs once per unlocking and not every frame. It must come
        // before the selection below, because it calls OnDeselect on each button and would undo
        // the selected look.
        SetButtonsInteractable(true);
        if (IsActive()) {
            SelectStartSelected();
        }
    }
}
