/*
 * Turns raw engine input into per-player action states, once for each time the engine signals that
 * input was applied. Configure first resolves the names in the data to numbers, which the
 * per-frame code then uses as direct indexes. OnInputApplied drives the rest in a fixed order:
 * joysticks are synchronised, action states computed, the active controller found, and only then
 * are the previous axis and mouse readings replaced and the cursors moved. Players and the
 * last-active fields hold plain pointers into this manager's own controllers, so a joystick's
 * pointers must be cleared before its slot is emptied.
 */
#include "inputmap/InputManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "inputmap/ElementIds.h"
#include "inputmap/VirtualCursor.h"

namespace inputmap {

namespace {

// The manager that handles input; any other enabled one returns early from OnInputApplied.
engine::Ref<InputManager> g_current;

// A stick or trigger drives a button action once it is pushed past half-way.
constexpr float kAxisPressThreshold = 0.5f;

}  // namespace

InputManager* InputManager::Current() {
    return g_current.Get();
}

Player* InputManager::GetPlayer(int playerId) {
    for (Player& player : players) {
        if (player.id == playerId) {
            return &player;
        }
    }
    return nullptr;
}

const InputAction* InputManager::GetAction(std::string_view name) const {
    // An empty name never matches, not even an action whose own name was left empty.
    if (name.empty()) {
        return nullptr;
    }
    for (const InputAction& action : actions) {
        if (action.name == name) {
            return &action;
        }
    }
    return nullptr;
}

const InputAction* InputManager::GetAction(int actionId) const {
    for (const InputAction& action : actions) {
        if (action.id == actionId) {
            return &action;
        }
    }
    return nullptr;
}

std::vector<Controller*> InputManager::Joysticks() {
    std::vector<Controller*> present;
    for (std::optional<Controller>& joystick : joysticks_) {
        if (joystick) {
            // The pointers lead into the fixed joystick slots, so each stays valid until
            // SyncJoysticks empties its slot.
            present.push_back(&*joystick);
        }
    }
    return present;
}

Controller* InputManager::FindController(ControllerType type, int id) {
    // The id is ignored for the keyboard and the mouse, since there is one of each. For other
    // types it is the slot index, and the stored type must match as well.
    switch (type) {
        case ControllerType::Keyboard:
            return &keyboard_;
        case ControllerType::Mouse:
            return &mouse_;
        default:
            if (id < 0 || id >= engine::Input::kJoysticks) {
                return nullptr;
            }
            std::optional<Controller>& joystick = joysticks_[static_cast<std::size_t>(id)];
            return joystick && joystick->type == type ? &*joystick : nullptr;
    }
}

void InputManager::Configure() {
    // Ids must be settled before the bindings below are resolved, because those copy them. An
    // action without an id at place 2 gets id 2.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].id < 0) {
            actions[i].id = static_cast<int>(i);
        }
    }
    int highestId = -1;
    for (const InputAction& action : actions) {
        highestId = std::max(highestId, action.id);
    }
    for (Player& player : players) {
        player.manager_ = this;
        // Action ids index this list directly, so it needs one slot more than the highest id: ids
        // 0, 1 and 5 give six slots, and no actions give none. Reassigning also clears the held
        // states, so an action held across a new Configure counts as newly pressed.
        player.states_.assign(static_cast<std::size_t>(highestId + 1), {});
        for (ControllerMap& map : player.maps) {
            for (ActionElementMap& element : map.elements) {
                const InputAction* action = GetAction(element.actionName);
                // An unknown action leaves -1, which UpdatePlayers skips, so one bad binding does
                // not stop the others.
                element.actionId = action != nullptr ? action->id : -1;
                if (action == nullptr) {
                    engine::Log::Error("InputManager: map " + map.name + " binds the unknown action '" +
                                       element.actionName + "'");
                }
                // A control name takes precedence over the number in the data, and an unknown name
                // replaces that number with -1. Without a name the number stays as given.
                if (!element.element.empty()) {
                    const std::optional<int> id = ElementIds::FromName(map.controllerType, element.element);
                    element.elementIdentifierId = id.value_or(-1);
                    if (!id) {
                        engine::Log::Error("InputManager: map " + map.name + " names the unknown control '" +
                                           element.element + "'");
                    }
                }
            }
        }
    }
}

void InputManager::OnEnable() {
    // The first manager enabled stays current; a later one does not displace it.
    if (g_current.Get() == nullptr) {
        g_current = this;
    }
    // Taken here so that mouse travel from before enabling does not count as use in the first
    // update.
    previousMouse_ = engine::Input::MousePosition();
    inputListener_ = engine::Input::Applied().AddListener([this] { OnInputApplied(); });
}

void InputManager::OnDisable() {
    // The listener captures this, so it must not outlive the enabled period.
    engine::Input::Applied().RemoveListener(inputListener_);
    if (g_current.Get() == this) {
        g_current.Reset();
    }
}

void InputManager::OnInputApplied() {
    if (g_current.Get() != this) {
        return;
    }
    // Runs first so that the steps below see newly connected joysticks and no pointers to ones
    // that are gone.
    SyncJoysticks();
    UpdatePlayers();
    // No use in this frame gives null and keeps the last active controller, so listeners hear of a
    // change only when a different controller is used.
    if (Controller* active = FindActiveController(); active != nullptr && active != lastActive_) {
        lastActive_ = active;
        for (Player& player : players) {
            if (player.Owns(*active)) {
                player.lastActive_ = active;
            }
        }
        lastActiveChanged_.Invoke(active);
    }
    // The previous readings may be replaced only after FindActiveController has compared against
    // them; done earlier, no stick or mouse movement would ever be noticed.
    for (std::size_t i = 0; i < joysticks_.size(); ++i) {
        for (std::size_t a = 0; a < previousAxes_[i].size(); ++a) {
            previousAxes_[i][a] = Axis(static_cast<int>(i), static_cast<engine::JoystickAxis>(a));
        }
    }
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const bool mouseMoved = !(mouse == previousMouse_);
    previousMouse_ = mouse;
    const float deltaTime = static_cast<float>(engine::Time::UnscaledDeltaTime());
    for (VirtualCursor* cursor : VirtualCursor::Enabled()) {
        // A mouse that moves takes the pointer along, so that the framework, which reads its pointer
        // from the cursor, points where the mouse points.
        if (mouseMoved && cursor->followsMouse) {
            cursor->SetScreenPosition(mouse);
        }
        // Uses the action states computed above, so the cursor moves by this frame's input. A
        // cursor with an unknown player can still follow the mouse.
        if (const Player* player = GetPlayer(cursor->playerId)) {
            cursor->Move(*player, deltaTime);
        }
    }
}

void InputManager::SyncJoysticks() {
    for (int index = 0; index < engine::Input::kJoysticks; ++index) {
        std::optional<Controller>& known = joysticks_[static_cast<std::size_t>(index)];
        const engine::JoystickDevice* device = engine::Input::GetJoystickDevice(index);
        if (known && device == nullptr) {
            // A controller that goes away is dropped silently: the last active one stays what it was
            // for the listeners, who were told of it already.
            Controller* gone = &*known;
            // Every pointer to the controller has to go before known.reset() destroys it;
            // otherwise the players would be left with dangling pointers.
            for (Player& player : players) {
                std::erase(player.joysticks_, gone);
                if (player.lastActive_ == gone) {
                    player.lastActive_ = nullptr;
                }
            }
            if (lastActive_ == gone) {
                lastActive_ = nullptr;
            }
            known.reset();
            continue;
        }
        if (!known && device != nullptr) {
            known.emplace(index, ControllerType::Joystick, device->name);
            known->hardwareTypeGuid = device->hardwareTypeGuid;
            known->hasTouchPad = device->hasTouchPad;
            // The owner is chosen once, on connection. Changing joystickPlayerId later affects
            // only joysticks that connect afterwards.
            if (Player* owner = GetPlayer(joystickPlayerId)) {
                owner->joysticks_.push_back(&*known);
            }
        }
        if (known) {
            known->touchPad.touch0 = engine::Input::GetJoystickTouch(index);
        }
    }
}

float InputManager::Axis(int joystick, engine::JoystickAxis axis) const {
    const float value = engine::Input::GetJoystickAxis(joystick, axis);
    // Values outside the dead zone pass unscaled: with 0.2, a reading of 0.15 becomes 0 and 0.25
    // stays 0.25.
    return std::fabs(value) < deadZone ? 0.0f : value;
}

bool InputManager::IsElementHeld(const Controller& controller, const ActionElementMap& map) const {
    const int id = map.elementIdentifierId;
    switch (controller.type) {
        case ControllerType::Keyboard:
            // Rejects both 0 and the -1 of an unresolved name before the cast to a key code.
            return id > 0 && id < static_cast<int>(engine::KeyCode::Count) &&
                   engine::Input::GetKey(static_cast<engine::KeyCode>(id));
        case ControllerType::Mouse:
            return engine::Input::GetMouseButton(id);
        default:
            if (ElementIds::IsJoystickAxis(id)) {
                // The sign picks the direction that presses: with a contribution of -1, a reading
                // of -0.7 gives 0.7 and is held, while 0.7 gives -0.7 and is not. Exactly 0.5 is
                // not held.
                return Axis(controller.id, static_cast<engine::JoystickAxis>(id)) *
                           static_cast<float>(map.axisContribution) >
                       kAxisPressThreshold;
            }
            // Undoes the shift of ElementIds::Of, so with six axes element 8 is button 2. An id of
            // -1 fails the first test.
            return id >= ElementIds::FirstJoystickButton &&
                   engine::Input::GetJoystickButton(controller.id, static_cast<engine::JoystickButton>(
                                                                       id - ElementIds::FirstJoystickButton));
    }
}

float InputManager::ElementValue(const Controller& controller, const ActionElementMap& map) const {
    // The type test matters because element numbers overlap between kinds: mouse button 0 has the
    // same number as the first joystick axis. An axis returns its analogue value, so a reading of
    // 0.3 gives 0.3 here although IsElementHeld says it is not pressed.
    if ((controller.type == ControllerType::Joystick || controller.type == ControllerType::Custom) &&
        ElementIds::IsJoystickAxis(map.elementIdentifierId)) {
        return Axis(controller.id, static_cast<engine::JoystickAxis>(map.elementIdentifierId)) *
               static_cast<float>(map.axisContribution);
    }
    return IsElementHeld(controller, map) ? static_cast<float>(map.axisContribution) : 0.0f;
}

void InputManager::UpdatePlayers() {
    for (Player& player : players) {
        // Last frame's held state must be saved before it is cleared, as GetButtonDown and
        // GetButtonUp compare the two. The bindings below then build up held and value from
        // nothing.
        for (Player::ActionState& state : player.states_) {
            state.wasHeld = state.held;
            state.held = false;
            state.value = 0.0f;
        }
        const auto apply = [&player, this](const ControllerMap& map, const Controller& controller) {
            for (const ActionElementMap& element : map.elements) {
                if (element.actionId < 0 ||
                    static_cast<std::size_t>(element.actionId) >= player.states_.size()) {
                    continue;
                }
                Player::ActionState& state = player.states_[static_cast<std::size_t>(element.actionId)];
                // Any one held binding holds the action, while values add up within -1 to 1. Two
                // keys contributing -1 and +1, both held, leave the value at 0 but the action
                // held.
                state.held = state.held || IsElementHeld(controller, element);
                state.value = std::clamp(state.value + ElementValue(controller, element), -1.0f, 1.0f);
            }
        };
        for (const ControllerMap& map : player.maps) {
            if (!map.enabled) {
                continue;
            }
            if (map.controllerType == ControllerType::Keyboard && player.hasKeyboard) {
                apply(map, keyboard_);
            } else if (map.controllerType == ControllerType::Mouse && player.hasMouse) {
                apply(map, mouse_);
            }
            for (const Controller* joystick : player.joysticks_) {
                if (joystick->type == map.controllerType) {
                    apply(map, *joystick);
                }
            }
        }
    }
}

// Later checks overwrite earlier ones, so when several controllers are used in one frame a
// joystick wins over the mouse, the mouse over the keyboard, and a higher joystick slot over a
// lower one.
Controller* InputManager::FindActiveController() {
    Controller* active = nullptr;
    if (engine::Input::AnyKeyboardKeyDown()) {
        active = &keyboard_;
    }
    const engine::Vector2 mouse = engine::Input::MousePosition();
    if (engine::Input::GetMouseButtonDown(0) || engine::Input::GetMouseButtonDown(1) ||
        engine::Input::GetMouseButtonDown(2) || !(mouse == previousMouse_)) {
        active = &mouse_;
    }
    for (std::size_t i = 0; i < joysticks_.size(); ++i) {
        if (!joysticks_[i]) {
            continue;
        }
        const int index = static_cast<int>(i);
        bool used = false;
        for (int b = 0; b < static_cast<int>(engine::JoystickButton::Count) && !used; ++b) {
            used = engine::Input::GetJoystickButtonDown(index, static_cast<engine::JoystickButton>(b));
        }
        for (std::size_t a = 0; a < previousAxes_[i].size() && !used; ++a) {
            // Only leaving the dead zone counts, so a stick that is merely kept pushed does not
            // take activity back from the mouse. Going from 0 to 0.4 counts; going from 0.4 to 0.9
            // does not.
            used = Axis(index, static_cast<engine::JoystickAxis>(a)) != 0.0f && previousAxes_[i][a] == 0.0f;
        }
        // Unlike buttons and sticks, a touch counts for as long as it lasts, not just when it
        // begins.
        used = used || (joysticks_[i]->touchPad.touch0.has_value() && joysticks_[i]->hasTouchPad);
        if (used) {
            active = &*joysticks_[i];
        }
    }
    return active;
}

}  // namespace inputmap
