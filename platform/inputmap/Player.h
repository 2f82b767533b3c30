#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inputmap/ActionElementMap.h"
#include "inputmap/Controller.h"
#include "inputmap/ControllerMap.h"

namespace inputmap {

class InputManager;

// One player of the layer: the controllers it owns, its controller maps and the state of every
// action in this frame, worked out at the end of the engine's input phase.
class Player {
public:
    int id = 0;
    std::string name;
    bool hasKeyboard = true;
    bool hasMouse = true;
    std::vector<ControllerMap> maps;

    // The named action is held, went down or went up in this frame; false for an unknown name.
    bool GetButton(std::string_view actionName) const;
    bool GetButtonDown(std::string_view actionName) const;
    bool GetButtonUp(std::string_view actionName) const;
    // -1 to 1; 0 for an unknown name.
    float GetAxis(std::string_view actionName) const;

    const std::vector<Controller*>& Joysticks() const { return joysticks_; }
    // The controller of this player used last; nothing before the first use.
    Controller* GetLastActiveController() const { return lastActive_; }
    // The first binding of the action for this controller in the player's maps of its type.
    const ActionElementMap* GetFirstElementMapWithAction(const Controller& controller, int actionId,
                                                         bool skipDisabledMaps) const;

private:
    friend class InputManager;
    struct ActionState {
        bool held = false;
        bool wasHeld = false;
        float value = 0.0f;
    };

    const ActionState* StateOf(std::string_view actionName) const;
    bool Owns(const Controller& controller) const;

    const InputManager* manager_ = nullptr;
    std::vector<ActionState> states_;
    std::vector<Controller*> joysticks_;
    Controller* lastActive_ = nullptr;
};

}  // namespace inputmap
