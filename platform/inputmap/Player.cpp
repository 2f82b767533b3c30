/*
 * Answers questions about one player's actions and bindings without changing anything.
 * InputManager writes the states, and the button and axis queries read them through StateOf, which
 * turns an action name into a slot.
 */
#include "inputmap/Player.h"

#include <algorithm>

#include "inputmap/InputManager.h"

namespace inputmap {

const Player::ActionState* Player::StateOf(std::string_view actionName) const {
    // Until InputManager::Configure has set the manager, every action reads as unknown, giving
    // false or 0.
    if (manager_ == nullptr) {
        return nullptr;
    }
    const InputAction* action = manager_->GetAction(actionName);
    // The range check covers an action added or renumbered since states_ was last sized.
    if (action == nullptr || action->id < 0 || static_cast<std::size_t>(action->id) >= states_.size()) {
        return nullptr;
    }
    return &states_[static_cast<std::size_t>(action->id)];
}

bool Player::GetButton(std::string_view actionName) const {
    const ActionState* state = StateOf(actionName);
    return state != nullptr && state->held;
}

bool Player::GetButtonDown(std::string_view actionName) const {
    const ActionState* state = StateOf(actionName);
    // True for a single update: held turns true while wasHeld is still false, and the next update
    // copies held into wasHeld.
    return state != nullptr && state->held && !state->wasHeld;
}

bool Player::GetButtonUp(std::string_view actionName) const {
    const ActionState* state = StateOf(actionName);
    return state != nullptr && !state->held && state->wasHeld;
}

float Player::GetAxis(std::string_view actionName) const {
    const ActionState* state = StateOf(actionName);
    return state != nullptr ? state->value : 0.0f;
}

bool Player::Owns(const Controller& controller) const {
    switch (controller.type) {
        case ControllerType::Keyboard:
            return hasKeyboard;
        case ControllerType::Mouse:
            return hasMouse;
        default:
            // Joysticks are matched by address, so a copy of a Controller is not recognised as
            // owned.
            return std::find(joysticks_.begin(), joysticks_.end(), &controller) != joysticks_.end();
    }
}

const ActionElementMap* Player::GetFirstElementMapWithAction(const Controller& controller, int actionId,
                                                             bool skipDisabledMaps) const {
    if (!Owns(controller)) {
        return nullptr;
    }
    for (const ControllerMap& map : maps) {
        if (map.controllerType != controller.type || (skipDisabledMaps && !map.enabled)) {
            continue;
        }
        for (const ActionElementMap& element : map.elements) {
            // Unresolved bindings carry -1, so the second test keeps a lookup of -1 from matching
            // one of them.
            if (element.actionId == actionId && element.actionId >= 0) {
                return &element;
            }
        }
    }
    return nullptr;
}

}  // namespace inputmap
