#pragma once

#include "adventure/FrameworkActionList.h"
#include "adventure/FrameworkServiceLocator.h"
#include "adventure/FrameworkStateHandler.h"

namespace adventure {

// An action list that scene code and other lists start, such as a scripted sequence. It holds the game
// in the cutscene state while it runs, so that the player cannot interact, and gives play back when it
// ends, is skipped or goes with its scene.
template <class E>
class FrameworkCutscene : public FrameworkActionList<E> {
protected:
    void RunningChanged(bool running) override {
        using GameState = typename FrameworkStateHandler<E>::GameState;
        auto* state = FrameworkServiceLocator<E>::StateHandler();
        if (state == nullptr) {
            return;
        }
        if (running) {
            if (state->gameState == GameState::Normal) {
                state->SetGameState(GameState::Cutscene);
            } else if (state->gameState == GameState::Paused &&
                       state->lastNonPausedState == GameState::Normal) {
                state->lastNonPausedState = GameState::Cutscene;
            }
            return;
        }
        // A pause taken during the cutscene returns to play, not to the cutscene.
        if (state->gameState == GameState::Cutscene) {
            state->SetGameState(GameState::Normal);
        } else if (state->gameState == GameState::Paused &&
                   state->lastNonPausedState == GameState::Cutscene) {
            state->lastNonPausedState = GameState::Normal;
        }
    }
};

}  // namespace adventure
