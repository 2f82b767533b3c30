#pragma once

#include <string>

#include "adventure/FrameworkHelpers.h"
#include "adventure/FrameworkPlayerInputBase.h"
#include "adventure/FrameworkRuntimeInventory.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkSettingsManager.h"
#include "adventure/FrameworkStateHandler.h"
#include "engine/EventList.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Time.h"
#include "engine/Vector2.h"

namespace adventure {

// The copy's player input: every button, axis, mouse-button and pointer query asks the input
// base's delegate first and falls back to the engine's input; it also keeps the double-click
// window, the drag state and (episode 1) the right-button hint hold.
template <class E>
class FrameworkPlayerInput : public FrameworkPlayerInputBase {
public:
    enum class DragState {
        None = 0,
        Player = 1,
        Inventory = 2,
        PreInventory = 3,
        Menu = 4,
        ScreenArrows = 5
    };

    // The time scale of play that the copy returns to when it unpauses.
    float timeScale = 1.0f;
    float doubleClickDelay = 1.0f;
    float doubleClickTime = 0.0f;
    engine::Vector2 mousePosition;
    DragState dragState = DragState::None;
    // Episode 1: the interaction menu is showing.
    bool interactionMenuIsOn = false;
    // Episode 1: how long the right button has been held, and the hold that shows hints.
    float clickDuration = 0.0f;
    float clickDurationHint = 1.5f;
    engine::EventList<> OnHintStart;
    engine::EventList<> OnHintEnd;
    // Episodes 2 to 4: a free-aim query of the copy itself, not set by the system.
    InputMouseDelegate InputGetFreeAimDelegate;

    void ResetDoubleClick() override { doubleClickTime = doubleClickDelay; }
    void OverrideMousePositionGlobal(engine::Vector2 screenSpacePosition) override {
        mousePosition = screenSpacePosition;
    }

    // Play's time scale from now on; the game takes it at once unless it is 0 or below or the copy is paused.
    void SetTimeScale(float value) {
        timeScale = value;
        const auto* state = FrameworkServiceLocator<E>::StateHandler();
        if (value > 0.0f && (state == nullptr || !state->IsPaused())) {
            engine::Time::SetTimeScale(value);
        }
    }

    bool CanDoubleClick() const { return doubleClickTime > 0.0f; }
    DragState GetDragState() const { return dragState; }
    engine::Vector2 GetMousePosition() const { return mousePosition; }

    bool InputGetButtonDown(const std::string& axis, bool showError = true) {
        (void)showError;
        if constexpr (E::ignoresEmptyButtonNames) {
            if (axis.empty()) {
                return false;
            }
        }
        if (UsesDelegates() && !InputGetButtonDownDelegate.IsEmpty()) {
            return InputGetButtonDownDelegate.Invoke(axis);
        }
        return EngineButton(axis, [](engine::KeyCode key) { return engine::Input::GetKeyDown(key); });
    }
    bool InputGetButtonUp(const std::string& axis) {
        if constexpr (E::ignoresEmptyButtonNames) {
            if (axis.empty()) {
                return false;
            }
        }
        if (UsesDelegates() && !InputGetButtonUpDelegate.IsEmpty()) {
            return InputGetButtonUpDelegate.Invoke(axis);
        }
        return EngineButton(axis, [](engine::KeyCode key) { return engine::Input::GetKeyUp(key); });
    }
    bool InputGetButton(const std::string& axis) {
        if (UsesDelegates() && !InputGetButtonDelegate.IsEmpty()) {
            return InputGetButtonDelegate.Invoke(axis);
        }
        return EngineButton(axis, [](engine::KeyCode key) { return engine::Input::GetKey(key); });
    }
    float InputGetAxis(const std::string& axis) {
        if (UsesDelegates() && !InputGetAxisDelegate.IsEmpty()) {
            return InputGetAxisDelegate.Invoke(axis);
        }
        return engine::Input::GetAxis(axis);
    }
    float InputGetAxisRaw(const std::string& axis) {
        if (UsesDelegates() && !InputGetAxisDelegate.IsEmpty()) {
            return InputGetAxisDelegate.Invoke(axis);
        }
        return engine::Input::GetAxisRaw(axis);
    }
    bool InputGetMouseButton(int button) {
        if (!InputGetMouseButtonDelegate.IsEmpty()) {
            return InputGetMouseButtonDelegate.Invoke(button);
        }
        return engine::Input::GetMouseButton(button);
    }
    bool InputGetMouseButtonDown(int button) {
        if (!InputGetMouseButtonDownDelegate.IsEmpty()) {
            return InputGetMouseButtonDownDelegate.Invoke(button);
        }
        return engine::Input::GetMouseButtonDown(button);
    }
    engine::Vector2 InputMousePosition(bool cursorIsLocked = false) {
        if (!InputMousePositionDelegate.IsEmpty()) {
            return InputMousePositionDelegate.Invoke(E::passesCursorLock && cursorIsLocked);
        }
        return mousePosition;
    }

protected:
    void Update() override {
        if (doubleClickTime > 0.0f) {
            doubleClickTime -= static_cast<float>(engine::Time::UnscaledDeltaTime());
        }
        if (!InputMousePositionDelegate.IsEmpty()) {
            mousePosition = InputMousePosition();
        }
        if constexpr (E::hasHintHold) {
            UpdateHintHold();
        }
        UpdateInventoryDrag();
    }

private:
    // Defined with the player interaction, which does the drop.
    void DropDraggedItem();

    // Episodes 2 to 4 read the engine directly when the settings declare all inputs defined.
    bool UsesDelegates() const {
        if constexpr (E::hasAssumeInputsDefined) {
            const auto* references = FrameworkHelpers<E>::GetReferences();
            if (references != nullptr && references->settingsManager &&
                references->settingsManager->assumeInputsDefined) {
                return false;
            }
        }
        return true;
    }

    template <class Query>
    static bool EngineButton(const std::string& axis, Query query) {
        const auto key = engine::KeyCodeFromName(axis);
        return key.has_value() && query(*key);
    }

    // A selected item is dragged while the left button is held, and dropped when it is let go: on the
    // hotspot under the pointer, if any.
    void UpdateInventoryDrag() {
        const auto* inventory = FrameworkServiceLocator<E>::RuntimeInventory();
        const bool itemSelected = inventory != nullptr && inventory->selectedItem.has_value();
        if (dragState == DragState::Inventory) {
            if (!InputGetMouseButton(0)) {
                dragState = DragState::None;
                if (itemSelected) {
                    DropDraggedItem();
                }
            }
        } else if (dragState == DragState::None && itemSelected && InputGetMouseButton(0)) {
            dragState = DragState::Inventory;
        }
    }

    void UpdateHintHold() {
        if (engine::Input::GetMouseButton(1)) {
            clickDuration += static_cast<float>(engine::Time::UnscaledDeltaTime());
        } else if (engine::Input::GetMouseButtonUp(1)) {
            clickDuration = 0.0f;
            OnHintEnd.Invoke();
        }
        if (clickDuration >= clickDurationHint) {
            OnHintStart.Invoke();
        }
    }
};

}  // namespace adventure
