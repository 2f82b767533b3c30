#pragma once

#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkButton.h"
#include "adventure/FrameworkEventManager.h"
#include "adventure/FrameworkHotspot.h"
#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSettingsManager.h"
#include "adventure/FrameworkStateHandler.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/LayerMask.h"
#include "engine/Physics2D.h"
#include "engine/Ref.h"

namespace adventure {

// The player's interaction with hotspots: the one under the cursor, the selected (active) one,
// and the click of one of its interaction buttons. In a scene with a main camera, the hotspot under
// the player input's pointer (a hotspot that is on, found by its 2D collider) is looked up every
// frame and becomes the one under the cursor and, unless an interaction menu is open, the active one
// (announced as selected and deselected). While the game is in normal play a primary click on a hotspot
// with one interaction runs it, and on one with more opens the interaction menus for it when the settings
// open them on a click; with the settings' cursor-over mode the menus open as the cursor reaches such a
// hotspot. A click beside every hotspot, or the cursor leaving the hotspots when menus close that way,
// closes them. While an inventory item is selected, a click on a hotspot (or letting go of a dragged item
// over one) uses the item on it instead, running the hotspot's interaction for that item if it has one;
// either way, or with a click beside every hotspot, the item is let go.
template <class E>
class FrameworkPlayerInteraction : public engine::Component {
public:
    enum class InteractionType { Use = 0, Examine = 1, Inventory = 2 };

    bool doubleClickPerformed = false;

    FrameworkHotspot<E>* GetMouseOverHotspot() const { return hoverHotspot_.Get(); }
    FrameworkHotspot<E>* GetActiveHotspot() const { return activeHotspot_.Get(); }
    // The cursor moved onto (or off, with nothing) a hotspot.
    void SetMouseOverHotspot(FrameworkHotspot<E>* hotspot) { hoverHotspot_ = hotspot; }
    // A click on a hotspot selects it; the one selected before is let go.
    void SetActiveHotspot(FrameworkHotspot<E>* hotspot) {
        FrameworkHotspot<E>* previous = activeHotspot_.Get();
        activeHotspot_ = hotspot;
        if (previous != nullptr && previous != hotspot) {
            FrameworkEventManager<E>::OnHotspotDeselect().Invoke(*previous);
        }
        if (hotspot != nullptr && hotspot != previous) {
            FrameworkEventManager<E>::OnHotspotSelect().Invoke(*hotspot);
        }
    }

    void DeselectHotspot(bool isInstant = false) {
        (void)isInstant;
        SetActiveHotspot(nullptr);
    }
    void DisableHotspot(bool isInstant = false) {
        DeselectHotspot(isInstant);
        hoverHotspot_.Reset();
    }

    // A hotspot was clicked twice within the double-click window: the double click is noted and announced
    // to the event hub's double-click handler.
    void DoubleClickHotspot(FrameworkHotspot<E>& hotspot) {
        doubleClickPerformed = true;
        if (FrameworkEventManager<E>::OnDoubleClickHotspot) {
            FrameworkEventManager<E>::OnDoubleClickHotspot(hotspot);
        }
    }

    // Runs the interaction with that icon on the hotspot (the active one when none is given).
    void ClickButton(InteractionType type, int iconId, int invId, FrameworkHotspot<E>* hotspot = nullptr) {
        if (hotspot == nullptr) {
            hotspot = GetActiveHotspot();
        }
        if (hotspot == nullptr) {
            return;
        }
        const FrameworkButton* button = FindButton(*hotspot, type, iconId, invId);
        if (button == nullptr) {
            return;
        }
        if constexpr (E::hasInteractEvent) {
            FrameworkEventManager<E>::OnHotspotInteract().Invoke(*hotspot, *button);
        } else {
            FrameworkSeams<E>::Get().hotspotClicked(*hotspot, *button);
        }
        if (engine::GameObject* interaction = button->interaction.Get()) {
            if (auto* list = interaction->GetComponent<FrameworkActionList<E>>()) {
                list->Interact();
            }
        }
        // The menus the click was made from have done their work.
        if (auto* menus = FrameworkServiceLocator<E>::PlayerMenus();
            menus != nullptr && menus->IsInteractionMenuOn()) {
            menus->CloseInteractionMenus();
        }
    }

    // A dragged item was let go: it is used on the hotspot under the cursor, or else let go of.
    void DropSelectedItem() {
        auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory();
        if (inventory == nullptr || !inventory->selectedItem) {
            return;
        }
        if (FrameworkHotspot<E>* hotspot = GetMouseOverHotspot()) {
            UseSelectedItemOn(*hotspot, *inventory);
        } else {
            inventory->SetNull();
        }
    }

protected:
    void Update() override {
        const engine::Camera* camera = engine::Camera::Main();
        FrameworkPlayerInput<E>* input = FrameworkServiceLocator<E>::PlayerInput();
        if (camera == nullptr || input == nullptr) {
            return;
        }
        const engine::Vector2 pointer = input->InputMousePosition();
        const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        const int layer = engine::LayerMask::NameToLayer(FrameworkHotspot<E>::HotspotLayer());
        FrameworkHotspot<E>* found = nullptr;
        if (layer >= 0) {
            if (engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}, 1 << layer)) {
                found = hit->GetGameObject()->template GetComponent<FrameworkHotspot<E>>();
            }
        }
        hoverHotspot_ = found;
        // An open interaction menu keeps the hotspot it was opened for.
        auto* menus = FrameworkServiceLocator<E>::PlayerMenus();
        if (menus == nullptr || !menus->IsInteractionMenuOn()) {
            SetActiveHotspot(found);
        }
        if (!InNormalPlay()) {
            return;
        }
        const auto* settings = FrameworkServiceLocator<E>::SettingsManager();
        using Settings = FrameworkSettingsManager<E>;
        const auto see =
            settings != nullptr ? settings->seeInteractions : Settings::SeeInteractions::ClickOnHotspot;
        if (see == Settings::SeeInteractions::CursorOverHotspot && menus != nullptr) {
            HoverMenus(*menus, found, *settings);
        }
        if (input->InputGetMouseButtonDown(0)) {
            Click(menus, found, see);
        }
    }

private:
    using SeeInteractions = typename FrameworkSettingsManager<E>::SeeInteractions;

    static bool InNormalPlay() {
        const auto* state = FrameworkServiceLocator<E>::StateHandler();
        return state == nullptr || state->gameState == FrameworkStateHandler<E>::GameState::Normal;
    }

    static bool OpensMenus(const FrameworkHotspot<E>* hotspot) {
        return hotspot != nullptr && !hotspot->IsSingleInteraction() &&
               (hotspot->HasContextUse() || hotspot->HasContextLook());
    }

    void HoverMenus(FrameworkPlayerMenus<E>& menus, FrameworkHotspot<E>* found,
                    const FrameworkSettingsManager<E>& settings) {
        if (OpensMenus(found)) {
            if (!menus.IsInteractionMenuOn() || found != GetActiveHotspot()) {
                menus.EnableInteractionMenus(found);
            }
        } else if (menus.IsInteractionMenuOn() &&
                   settings.cancelInteractions ==
                       FrameworkSettingsManager<E>::CancelInteractions::CursorLeavesMenuOrHotspot) {
            menus.CloseInteractionMenus();
        }
    }

    void Click(FrameworkPlayerMenus<E>* menus, FrameworkHotspot<E>* found, SeeInteractions see) {
        if (auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory();
            inventory != nullptr && inventory->selectedItem) {
            found != nullptr ? UseSelectedItemOn(*found, *inventory) : inventory->SetNull();
            return;
        }
        if (found == nullptr) {
            if (menus != nullptr && menus->IsInteractionMenuOn()) {
                menus->CloseInteractionMenus();
            }
            return;
        }
        if (found->IsSingleInteraction()) {
            SetActiveHotspot(found);
            if (found->HasContextUse()) {
                ClickButton(InteractionType::Use, found->GetFirstUseButton()->iconID, -1, found);
            } else {
                ClickButton(InteractionType::Examine, found->lookButton.iconID, -1, found);
            }
            return;
        }
        if (see == SeeInteractions::ClickOnHotspot && menus != nullptr && OpensMenus(found)) {
            menus->EnableInteractionMenus(found);
        }
    }

    // The item is let go before its interaction runs, so that the interaction finds none selected.
    void UseSelectedItemOn(FrameworkHotspot<E>& hotspot, FrameworkRuntimeInventory<E>& inventory) {
        const int item = inventory.selectedItem->id;
        inventory.SetNull();
        SetActiveHotspot(&hotspot);
        ClickButton(InteractionType::Inventory, -1, item, &hotspot);
    }

    static const FrameworkButton* FindButton(const FrameworkHotspot<E>& hotspot, InteractionType type,
                                             int iconId, int invId) {
        switch (type) {
            case InteractionType::Examine:
                return hotspot.HasContextLook() ? &hotspot.lookButton : nullptr;
            case InteractionType::Inventory:
                return hotspot.GetInvButton(invId);
            case InteractionType::Use:
                break;
        }
        return hotspot.GetButtonWithIcon(iconId);
    }

    engine::Ref<FrameworkHotspot<E>> hoverHotspot_;
    engine::Ref<FrameworkHotspot<E>> activeHotspot_;
};

template <class E>
void FrameworkPlayerInput<E>::DropDraggedItem() {
    if (auto* interaction = FrameworkServiceLocator<E>::PlayerInteraction()) {
        interaction->DropSelectedItem();
    }
}

}  // namespace adventure
