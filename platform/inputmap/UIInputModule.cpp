/*
 * Turns a player's axes and buttons into move, submit and cancel calls on the selected object, and
 * answers where the pointer is. Process drives navigation: ReadMove reduces two axes to one
 * direction, while the last direction, repeat count and next due time persist between calls to
 * pace repeats. Pointer queries run separately over the mouse source list, passing over cursors
 * that are gone.
 */
#include "inputmap/UIInputModule.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "inputmap/InputManager.h"

namespace inputmap {

void UIInputModule::AddMouseInputSource(VirtualCursor* cursor) {
    if (cursor != nullptr) {
        mouseInputSources_.emplace_back(cursor);
    }
}

void UIInputModule::RemoveMouseInputSource(VirtualCursor* cursor) {
    // Also drops entries whose cursor is gone, so passing null only prunes the list. A cursor
    // added twice loses both entries.
    std::erase_if(mouseInputSources_, [cursor](const engine::Ref<VirtualCursor>& held) {
        return held.Get() == cursor || held.Get() == nullptr;
    });
}

std::vector<VirtualCursor*> UIInputModule::MouseInputSources() const {
    std::vector<VirtualCursor*> live;
    for (const engine::Ref<VirtualCursor>& held : mouseInputSources_) {
        if (VirtualCursor* cursor = held.Get()) {
            live.push_back(cursor);
        }
    }
    return live;
}

std::optional<engine::Vector2> UIInputModule::PointerPosition() const {
    if (!allowMouseInput) {
        return std::nullopt;
    }
    // A virtual cursor given as a mouse source points for the interface: it follows the mouse too.
    for (const engine::Ref<VirtualCursor>& held : mouseInputSources_) {
        if (const VirtualCursor* cursor = held.Get(); cursor != nullptr && cursor->IsActiveAndEnabled()) {
            return cursor->ScreenPosition();
        }
    }
    return BaseInputModule::PointerPosition();
}

engine::MoveDirection UIInputModule::ReadMove(const Player& player) const {
    const float x = player.GetAxis(horizontalAction);
    const float y = player.GetAxis(verticalAction);
    // The stronger axis wins and a tie goes to horizontal, so x 0.6 with y -0.8 gives Down. A
    // value exactly at the dead zone is no move.
    if (std::fabs(x) >= std::fabs(y)) {
        if (x > moveDeadZone) {
            return engine::MoveDirection::Right;
        }
        if (x < -moveDeadZone) {
            return engine::MoveDirection::Left;
        }
        return engine::MoveDirection::None;
    }
    return y > moveDeadZone ? engine::MoveDirection::Up
                            : (y < -moveDeadZone ? engine::MoveDirection::Down : engine::MoveDirection::None);
}

void UIInputModule::Process() {
    auto* events = GetGameObject()->GetComponent<engine::EventSystem>();
    InputManager* manager = InputManager::Current();
    const Player* player = manager != nullptr ? manager->GetPlayer(playerId) : nullptr;
    if (events == nullptr || player == nullptr) {
        return;
    }
    const engine::MoveDirection move = ReadMove(*player);
    const double now = engine::Time::RealtimeSinceStartup();
    // Letting go clears the pacing, so pushing the same way again fires at once.
    if (move == engine::MoveDirection::None) {
        lastMove_ = move;
        moveCount_ = 0;
    } else if (move != lastMove_ || now >= nextMoveTime_) {
        // The count compares against lastMove_, so it must be set first. With the defaults, a push
        // at 10.0 s fires at once, is due again at 10.5 and then at 10.6.
        moveCount_ = move == lastMove_ ? moveCount_ + 1 : 0;
        lastMove_ = move;
        nextMoveTime_ = now + (moveCount_ == 0 ? repeatDelay : 1.0 / actionsPerSecond);
        engine::ExecuteEvents::Execute<engine::IMoveHandler>(
            events->CurrentSelectedGameObject(), [move](engine::IMoveHandler& h) { h.OnMove(move); });
    }
    // The selection is fetched anew for each event, so a change made by OnMove applies to submit.
    if (player->GetButtonDown(submitAction)) {
        engine::ExecuteEvents::Execute<engine::ISubmitHandler>(
            events->CurrentSelectedGameObject(), [](engine::ISubmitHandler& h) { h.OnSubmit(); });
    }
    if (player->GetButtonDown(cancelAction)) {
        engine::ExecuteEvents::Execute<engine::ICancelHandler>(
            events->CurrentSelectedGameObject(), [](engine::ICancelHandler& h) { h.OnCancel(); });
    }
}

}  // namespace inputmap
