/*
 * Places a panel of buttons at the cursor and switches whether its buttons can be hit as the input
 * mode changes. Waking finds the panel's rectangle and gathers its buttons, which the later steps
 * rely on. Enabling then moves the panel once, and starting subscribes to the input mode manager
 * and applies the current mode. After that the per-frame update moves the panel only in gamepad
 * mode, so in cursor mode it stays where it was when enabled.
 */
#pragma once

#include <vector>

#include "adventure/FrameworkPlayerInput.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/InputModeManager.h"

// The interaction button panel of an episode: it appears at the cursor, follows the virtual cursor in
// gamepad mode, and its buttons take pointer hits only in cursor mode. Episode 1's form is
// InteractionPositioner; episode 4 keeps the main camera it found.
template <class E>
class InteractionUIPositioner : public engine::Component {
public:
    static constexpr bool kKeepsCamera = E::episode == 4;

    // Called for a change of mode and once from Start. A button without a target graphic is passed
    // over.
    void OnInputModeChange(InputModeManager::InputMode mode) {
        for (const auto& reference : _buttons) {
            engine::Button* button = reference.Get();
            engine::Image* graphic = button != nullptr ? button->targetGraphic.Get() : nullptr;
            if (graphic != nullptr) {
                graphic->raycastTarget = mode == InputModeManager::InputMode::Cursor;
            }
        }
    }

protected:
    using Listener = InputModeManager::Listener;

    void Awake() override {
        auto* rect = GetGameObject()->template GetComponent<engine::RectTransform>();
        _rectTransform =
            rect != nullptr ? rect : GetGameObject()->template AddComponent<engine::RectTransform>();
        // Its children wake after it, so they are judged by their own active flags up to the panel.
        for (engine::Button* button :
             GetGameObject()->template GetComponentsInChildren<engine::Button>(true)) {
            // The list is filled only here, so a button left out now keeps its raycast flag
            // untouched by this class even if it is activated later.
            if (IsActiveBelowPanel(*button->GetGameObject())) {
                _buttons.emplace_back(button);
            }
        }
    }
    void OnEnable() override { MoveToCursor(); }
    void Start() override {
        _inputModeManager = InputModeManager::Instance();
        if (InputModeManager* manager = _inputModeManager.Get()) {
            manager->SubscribeToInputModeChange(
                Listener::template Bind<&InteractionUIPositioner::OnInputModeChange>(this));
            subscribed_ = true;
            // Applies the mode already in force, so the buttons are right before the first change.
            OnInputModeChange(manager->CurrentInputMode());
        }
    }
    void Update() override {
        const InputModeManager* manager = _inputModeManager.Get();
        if (manager != nullptr && manager->CurrentInputMode() == InputModeManager::InputMode::Gamepad) {
            MoveToCursor();
        }
    }
    void OnDestroy() override {
        // A component destroyed before Start has subscribed nothing, hence the flag. The listener
        // is bound to the same method and object as in Start.
        if (InputModeManager* manager = _inputModeManager.Get(); manager != nullptr && subscribed_) {
            manager->UnsubscribeFromInputModeChange(
                Listener::template Bind<&InteractionUIPositioner::OnInputModeChange>(this));
        }
    }

private:
    // Walks up from the button and stops at the panel, whose own flag is not tested: a panel that
    // is itself inactive still gathers its buttons. With panel > row (off) > button (on) the
    // result is false.
    bool IsActiveBelowPanel(const engine::GameObject& object) const {
        for (const engine::GameObject* at = &object; at != nullptr && at != GetGameObject();
             at = at->Parent()) {
            if (!at->ActiveSelf()) {
                return false;
            }
        }
        return true;
    }

    engine::Camera* MainCamera() {
        if constexpr (kKeepsCamera) {
            // The lookup is repeated only while the reference is empty; the other episodes ask for
            // the main camera on every move.
            if (!m_camera) {
                m_camera = engine::Camera::Main();
            }
            return m_camera.Get();
        } else {
            return engine::Camera::Main();
        }
    }

    void MoveToCursor() {
        const engine::Camera* camera = MainCamera();
        engine::RectTransform* rect = _rectTransform.Get();
        const auto* input = adventure::FrameworkServiceLocator<E>::PlayerInput();
        // With any of the three absent the panel keeps its last position.
        if (camera == nullptr || rect == nullptr || input == nullptr) {
            return;
        }
        const engine::Vector2 mouse = input->GetMousePosition();
        const engine::Vector3 world = camera->ScreenToWorldPoint({mouse.x, mouse.y, 0.0f});
        rect->position = {world.x, world.y, 0.0f};
    }

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<InputModeManager> _inputModeManager;
    std::vector<engine::Ref<engine::Button>> _buttons;
    engine::Ref<engine::Camera> m_camera;
    bool subscribed_ = false;
};
