#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventHandlers.h"
#include "inputmap/VirtualCursor.h"

namespace inputmap {

// The event system's input module fed by a player's actions: the move actions navigate the selection
// (once on a push, then repeating while held), submit and cancel go to the selected object. Mouse and
// touch input to the interface can be switched off; the virtual cursors listed as mouse input sources
// point like the mouse when it is on.
class UIInputModule : public engine::BaseInputModule {
public:
    int playerId = 0;
    std::string horizontalAction = "UIHorizontal";
    std::string verticalAction = "UIVertical";
    std::string submitAction = "UISubmit";
    std::string cancelAction = "UICancel";
    // An axis pushed past this counts as a move.
    float moveDeadZone = 0.5f;
    // Seconds of real time before a held move repeats, then the repeats a second.
    float repeatDelay = 0.5f;
    float actionsPerSecond = 10.0f;
    bool allowMouseInput = true;
    bool allowTouchInput = true;

    bool AllowMouseInput() const { return allowMouseInput; }
    void SetAllowMouseInput(bool value) { allowMouseInput = value; }
    bool AllowTouchInput() const { return allowTouchInput; }
    void SetAllowTouchInput(bool value) { allowTouchInput = value; }

    void AddMouseInputSource(VirtualCursor* cursor);
    void RemoveMouseInputSource(VirtualCursor* cursor);
    // The live sources, in the order added.
    std::vector<VirtualCursor*> MouseInputSources() const;

    void Process() override;
    // While mouse input is on: the first enabled mouse source, else the mouse; nowhere otherwise.
    std::optional<engine::Vector2> PointerPosition() const override;

private:
    engine::MoveDirection ReadMove(const Player& player) const;

    std::vector<engine::Ref<VirtualCursor>> mouseInputSources_;
    engine::MoveDirection lastMove_ = engine::MoveDirection::None;
    double nextMoveTime_ = 0.0;
    int moveCount_ = 0;
};

}  // namespace inputmap
