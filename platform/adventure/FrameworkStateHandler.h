/*
 * Tracks which mode the game is in and which one to return to after a pause. SetGameState records
 * the return state, and RestoreLastNonPausedState reads it back, in some episodes only after
 * checking services from the locator. Pause and Unpause hand the request to the pauseFramework
 * seam when the episode type E asks for that and the seam is set; otherwise they change the state
 * here. Awake makes the root object persistent, along with a music engine where the episode has
 * one.
 */
#pragma once

#include "adventure/FrameworkSeams.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Template.h"

namespace adventure {

// The copy's game state: normal play, a cutscene, dialogue options or paused, and the state
// to return to when a pause ends.
template <class E>
class FrameworkStateHandler : public engine::Component {
public:
    enum class GameState { Normal = 0, Cutscene = 1, DialogOptions = 2, Paused = 3 };
    // A friend defined inside the class is found only through a GameState argument. The pair names
    // the first and last state, so a state added after Paused means changing it here.
    friend constexpr engine::EnumRange<GameState> EnumRangeOf(GameState) {
        return {GameState::Normal, GameState::Paused};
    }

    GameState gameState = GameState::Normal;
    GameState lastNonPausedState = GameState::Normal;
    // The cursor system (the framework's cursor and its display) is switched off.
    bool cursorIsOff = false;

    void SetCursorSystem(bool on) { cursorIsOff = !on; }
    bool IsCursorSystemOn() const { return !cursorIsOff; }

    void SetGameState(GameState state) {
        // Only entering a pause records the state. From Cutscene, the first Paused stores
        // Cutscene; a second Paused leaves that alone, so Unpause still leads back to Cutscene.
        if (state == GameState::Paused && gameState != GameState::Paused) {
            lastNonPausedState = gameState;
        }
        gameState = state;
    }
    GameState GetGameState() const { return gameState; }
    bool IsPaused() const { return gameState == GameState::Paused; }

    // Pauses the copy; episode 4 asks the application, which counts its pauses.
    void Pause() {
        auto& seams = FrameworkSeams<E>::Get();
        if (E::routesPauseThroughApplication && seams.pauseFramework) {
            seams.pauseFramework(true);
            return;
        }
        SetGameState(GameState::Paused);
    }
    void Unpause() {
        auto& seams = FrameworkSeams<E>::Get();
        if (E::routesPauseThroughApplication && seams.pauseFramework) {
            seams.pauseFramework(false);
            return;
        }
        RestoreLastNonPausedState();
    }

    void RestoreLastNonPausedState() {
        using Locator = FrameworkServiceLocator<E>;
        // Without player interaction this variant drops to Normal, while the one below leaves the
        // state as it was, so a paused game stays paused. Both log and return without throwing.
        if constexpr (E::restoreNeedsPlayerInteraction) {
            if (Locator::PlayerInteraction() == nullptr) {
                engine::Log::Error("Exception: Tarnwick Exception - Player interaction is null!");
                gameState = GameState::Normal;
                return;
            }
        } else if constexpr (E::restoreNeedsServices) {
            if (Locator::SceneSettings() == nullptr || Locator::PlayerInteraction() == nullptr ||
                Locator::ActionListManager() == nullptr || Locator::PlayerInput() == nullptr) {
                engine::Log::Error(
                    "Tarnwick Exception - service locator variables are null, returning from "
                    "RestoreLastNonPausedState");
                return;
            }
        }
        gameState = lastNonPausedState == GameState::Paused ? GameState::Normal : lastNonPausedState;
    }

protected:
    void Awake() override {
        if (engine::GameObject* object = GetGameObject()) {
            FrameworkSeams<E>::Get().makePersistent(*object->Root());
        }
        if constexpr (E::hasMusicEngine) {
            CreateMusicEngine();
        }
    }

private:
    // Episodes 2 to 4 play music through a music engine object made from the episode's template.
    void CreateMusicEngine() {
        if (musicEngine_) {
            return;
        }
        const auto asset = FrameworkSeams<E>::Get().resourcesLoad(std::string(E::folder) + "/MusicEngine");
        // A null asset or one of another class fails the cast and leaves musicEngine_ empty, so a
        // later call tries again.
        if (const auto* musicTemplate = dynamic_cast<const engine::Template*>(asset.get())) {
            musicEngine_ = musicTemplate->Instantiate();
            if (auto* music = musicEngine_.Get()) {
                FrameworkSeams<E>::Get().makePersistent(*music);
            }
        }
    }

    engine::Ref<engine::GameObject> musicEngine_;
};

}  // namespace adventure
