/*
 * Carries a jack from pickup to drop. PickUp starts the carry, Update keeps the object at the
 * pointer, and Drop offers the jack to the socket at the active hotspot or sends it back to its
 * start. Mouse presses arrive through the component's mouse callbacks, while gamepad presses are
 * polled in Update. PickUp turns off the cursor system, gamepad hotspot interaction and the jack's
 * own hotspot; Drop restores the first two, but the hotspot comes back on only in ResetJack.
 */
#include "episodes/puzzles/ep04/JackHotspot.h"

#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "episodes/ep04/FrameworkPointer.h"
#include "episodes/puzzles/ep04/SocketHotspot.h"
#include "input/CrossPlatformInputManager.h"

namespace {

using Locator = Qv_Episode04::FrameworkServiceLocator;

void SetCursorSystem(bool on) {
    if (auto* state = Locator::StateHandler()) {
        state->SetCursorSystem(on);
    }
}

// Gamepad hotspot interaction is off while a jack is carried, so the gamepad's press drops it instead.
void SetGamepadHotspotInteraction(bool on) {
    if (CrossPlatformInputManager* layer = CrossPlatformInputManager::Instance()) {
        layer->SetOverrideIsInteractionEnabled(on);
    }
}

}  // namespace

void JackHotspot::RegisterType() {
    using J = JackHotspot;
    engine::TypeRegistry::Component<J>("JackHotspot")
        .Field("InventoryItemID", &J::InventoryItemID)
        .Field("PluggedOutSprite", &J::PluggedOutSprite)
        .Field("PluggedOutSortingOrder", &J::PluggedOutSortingOrder)
        .Field("PluggedInSprite", &J::PluggedInSprite)
        .Field("PluggedInSortingOrder", &J::PluggedInSortingOrder)
        .Field("PickUpInteraction", &J::PickUpInteraction)
        .Operation("SetSpriteAndSortingOrder", &J::SetSpriteAndSortingOrder)
        .Operation("ResetJack", &J::ResetJack);
}

void JackHotspot::Awake() {
    _transform = GetGameObject();
    _spriteRenderer = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    _hotspot = GetGameObject()->GetComponent<Qv_Episode04::FrameworkHotspot>();
    // ResetJack returns the jack to this point, so the object must be at its resting place when
    // Awake runs.
    _startPosition = GetGameObject()->Position();
    _inputModeManager = InputModeManager::Instance();
}

void JackHotspot::Update() {
    const InputModeManager* modes = _inputModeManager.Get();
    // The layer is non-null only in gamepad mode, which makes both button checks below skip
    // themselves in other modes and leaves those to the mouse callbacks.
    CrossPlatformInputManager* layer =
        modes != nullptr && modes->CurrentInputMode() == InputModeManager::InputMode::Gamepad
            ? CrossPlatformInputManager::Instance()
            : nullptr;
    if (_shouldFollowCursor) {
        if (const auto pointer = VTL_Episode04::FrameworkPointerWorldPoint()) {
            GetGameObject()->SetPosition({pointer->x, pointer->y, 0.0f});
        }
        if (layer != nullptr && layer->GetMouseButtonUp(0)) {
            Drop();
        }
    }
    // Pickup is checked after the follow step, so a jack picked up here starts to follow the
    // pointer on the next update.
    if (layer != nullptr) {
        const auto* interaction = Locator::PlayerInteraction();
        // The test that _hotspot is set matters: without it, a null hotspot under the pointer
        // would equal a missing _hotspot and count as a match.
        if (interaction != nullptr && _hotspot && interaction->GetMouseOverHotspot() == _hotspot.Get() &&
            layer->GetMouseButtonDown(0)) {
            PickUp();
        }
    }
}

void JackHotspot::PickUp() {
    SetGamepadHotspotInteraction(false);
    SetCursorSystem(false);
    _shouldFollowCursor = true;
    if (engine::SpriteRenderer* picture = _spriteRenderer.Get()) {
        picture->sortingOrder = _dragSortingOrder;
    }
    if (auto* hotspot = _hotspot.Get()) {
        hotspot->TurnOff();
    }
    // A list that is still running is not started again; this is tested at pickup and not repeated
    // after the delay.
    if (const auto* list = PickUpInteraction.Get(); list != nullptr && !list->IsRunning()) {
        StartRoutine(RunPickUpInteractionLater());
    }
}

engine::Routine JackHotspot::RunPickUpInteractionLater() {
    co_await engine::WaitForSeconds{0.05};
    // The reference is resolved again after the wait instead of holding a pointer across it.
    if (auto* list = PickUpInteraction.Get()) {
        list->Interact();
    }
}

void JackHotspot::Drop() {
    SetGamepadHotspotInteraction(true);
    SetCursorSystem(true);
    _shouldFollowCursor = false;
    SocketHotspot* socket = nullptr;
    if (const auto* interaction = Locator::PlayerInteraction()) {
        if (const auto* active = interaction->GetActiveHotspot()) {
            socket = active->GetGameObject()->GetComponent<SocketHotspot>();
        }
    }
    // A missing socket and a refusal by PlugInJack end the same way, with the jack back at its
    // start. On success PlugInJack has already dealt with the position, so only the look changes
    // here.
    if (socket != nullptr && socket->PlugInJack(this)) {
        SetSpriteAndSortingOrder(true);
    } else {
        ResetJack();
    }
}

void JackHotspot::ResetJack() {
    if (auto* variables = Locator::LocalVariables()) {
        variables->SetBooleanValue(kReturnedVariable, true);
    }
    // This restores the depth as well, which dragging had set to 0.
    GetGameObject()->SetPosition(_startPosition);
    SetSpriteAndSortingOrder(false);
    if (auto* hotspot = _hotspot.Get()) {
        hotspot->TurnOn();
    }
}

void JackHotspot::SetSpriteAndSortingOrder(bool isPluggedIn) {
    engine::SpriteRenderer* picture = _spriteRenderer.Get();
    if (picture == nullptr) {
        return;
    }
    // The sprite changes only when both names are set; with just one, the current picture stays.
    // The sorting order is applied either way and replaces the one used for dragging.
    if (!PluggedInSprite.empty() && !PluggedOutSprite.empty()) {
        picture->sprite = isPluggedIn ? PluggedInSprite : PluggedOutSprite;
    }
    picture->sortingOrder = isPluggedIn ? PluggedInSortingOrder : PluggedOutSortingOrder;
}
