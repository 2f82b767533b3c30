#pragma once

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkMarker.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// The step that walks a character (the player, or the one given) to a marker; with willWait the list
// waits until it stands there. Skipped, the character stands at the marker at once.
template <class E>
class FrameworkCharPathFindAction : public FrameworkAction<E> {
public:
    bool isPlayer = false;
    engine::Ref<FrameworkCharacter<E>> charToMove;
    engine::Ref<FrameworkMarker<E>> marker;

    float Run() override {
        FrameworkCharacter<E>* character = Character();
        const FrameworkMarker<E>* goal = marker.Get();
        if (!this->isRunning) {
            if (character == nullptr || goal == nullptr) {
                return 0.0f;
            }
            character->MoveToPoint(goal->GetGameObject()->Position());
            if (!this->willWait) {
                return 0.0f;
            }
            this->isRunning = true;
            return this->defaultPauseTime;
        }
        if (character != nullptr && character->isMoving) {
            return this->defaultPauseTime;
        }
        this->isRunning = false;
        return 0.0f;
    }

    void Skip() override {
        FrameworkCharacter<E>* character = Character();
        if (character != nullptr && marker.Get() != nullptr) {
            character->Teleport(marker.Get()->GetGameObject()->Position());
        }
    }

private:
    FrameworkCharacter<E>* Character() const {
        if (isPlayer) {
            return FrameworkServiceLocator<E>::Player();
        }
        return charToMove.Get();
    }
};

}  // namespace adventure
