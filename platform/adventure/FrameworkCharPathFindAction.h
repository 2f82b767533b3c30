#pragma once

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkMarker.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// The step that sends the player, or a character given by its constant id or its field, to a marker;
// with willWait the step lasts until the character has arrived. A skipped list puts it there at once.
// An action-list asset names its character and marker by constant id.
template <class E>
class FrameworkCharPathFindAction : public FrameworkAction<E> {
public:
    using Parameters = typename FrameworkAction<E>::Parameters;

    bool isPlayer = false;
    int charToMoveID = 0;
    engine::Ref<FrameworkCharacter<E>> charToMove;
    int markerID = 0;
    engine::Ref<FrameworkMarker<E>> marker;

    void AssignValues(Parameters& parameters) override {
        character_ = isPlayer
                         ? static_cast<FrameworkCharacter<E>*>(FrameworkServiceLocator<E>::Player())
                         : FrameworkAction<E>::AssignFile(parameters, -1, charToMoveID, charToMove.Get());
        target_ = FrameworkAction<E>::AssignFile(parameters, -1, markerID, marker.Get());
    }

    float Run() override {
        FrameworkCharacter<E>* character = character_.Get();
        if (!this->isRunning) {
            const FrameworkMarker<E>* target = target_.Get();
            if (character == nullptr || target == nullptr) {
                return 0.0f;
            }
            character->MoveToPoint(target->GetGameObject()->Position());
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
        FrameworkCharacter<E>* character = character_.Get();
        const FrameworkMarker<E>* target = target_.Get();
        if (character == nullptr || target == nullptr) {
            return;
        }
        engine::GameObject* object = character->GetGameObject();
        engine::Vector3 position = object->Position();
        const engine::Vector3 goal = target->GetGameObject()->Position();
        position.x = goal.x;
        position.y = goal.y;
        object->SetPosition(position);
        character->Halt();
    }

private:
    engine::Ref<FrameworkCharacter<E>> character_;
    engine::Ref<FrameworkMarker<E>> target_;
};

}  // namespace adventure
