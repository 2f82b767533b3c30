#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Input.h"
#include "engine/Vector2.h"
#include "inputmap/Controller.h"
#include "inputmap/InputAction.h"
#include "inputmap/Player.h"

namespace inputmap {

// The input-mapping layer's manager: its actions, players and their controller maps (data set on the
// component), the controllers present and which one was used last. While enabled it is the layer's
// current manager; at the end of every engine input phase it takes the connected joysticks in, works
// out every player's actions, tells the last active controller when it changed and moves the virtual
// cursors.
class InputManager : public engine::Component {
public:
    std::vector<InputAction> actions;
    std::vector<Player> players;
    // The player that connected joysticks are given to; -1 for none.
    int joystickPlayerId = 0;
    // Stick and trigger values below this read as 0.
    float deadZone = 0.2f;

    static InputManager* Current();

    // Works out the action ids and the bound controls from the data; runs when the manager is
    // created and again whenever code has changed the data.
    void Configure();

    Player* GetPlayer(int playerId);
    const InputAction* GetAction(std::string_view name) const;
    const InputAction* GetAction(int actionId) const;
    Controller& Keyboard() { return keyboard_; }
    Controller& Mouse() { return mouse_; }
    // The connected joysticks, in joystick order.
    std::vector<Controller*> Joysticks();
    Controller* LastActiveController() const { return lastActive_; }
    // The keyboard, the mouse or the connected joystick of that id; nothing for one that is gone.
    Controller* FindController(ControllerType type, int id);
    // Raised with the controller that became the last active one.
    engine::EventList<Controller*>& LastActiveControllerChanged() { return lastActiveChanged_; }

protected:
    void Awake() override { Configure(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Player;

    void OnInputApplied();
    void SyncJoysticks();
    void UpdatePlayers();
    Controller* FindActiveController();
    bool IsElementHeld(const Controller& controller, const ActionElementMap& map) const;
    float ElementValue(const Controller& controller, const ActionElementMap& map) const;
    float Axis(int joystick, engine::JoystickAxis axis) const;

    Controller keyboard_{0, ControllerType::Keyboard, "Keyboard"};
    Controller mouse_{0, ControllerType::Mouse, "Mouse"};
    std::array<std::optional<Controller>, engine::Input::kJoysticks> joysticks_;
    std::array<std::array<float, static_cast<std::size_t>(engine::JoystickAxis::Count)>,
               engine::Input::kJoysticks>
        previousAxes_{};
    Controller* lastActive_ = nullptr;
    engine::Vector2 previousMouse_;
    engine::EventList<Controller*> lastActiveChanged_;
    engine::ListenerId inputListener_ = 0;
};

}  // namespace inputmap
