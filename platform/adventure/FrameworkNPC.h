#pragma once

#include <cmath>

#include "adventure/FrameworkCharacter.h"
#include "adventure/FrameworkPlayer.h"
#include "adventure/FrameworkServiceLocator.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// A character the game moves, not the player; its facing is the rotation of its object about the axis
// into the screen. It can be told to follow the player or another character: it then walks after it
// whenever it is further away than its follow distance, and waits within it.
template <class E>
class FrameworkNPC : public FrameworkCharacter<E> {
public:
    bool followPlayer = false;
    bool followFaceWhenIdle = false;
    engine::Ref<FrameworkCharacter<E>> followTarget;
    float followDistance = 1.0f;

    void FollowAssign(FrameworkCharacter<E>* target, bool player, bool faceWhenIdle) {
        followTarget = target;
        followPlayer = player;
        followFaceWhenIdle = faceWhenIdle;
    }
    void SetRotation(float angle) {
        if (engine::GameObject* object = this->GetGameObject()) {
            engine::Vector3 angles = object->EulerAngles();
            angles.z = angle;
            object->SetEulerAngles(angles);
        }
    }
    float GetRotation() const {
        const engine::GameObject* object = this->GetGameObject();
        return object != nullptr ? object->EulerAngles().z : 0.0f;
    }

protected:
    void Update() override {
        Follow();
        this->StepTowardsDestination();
    }

private:
    void Follow() {
        const FrameworkCharacter<E>* target =
            followPlayer ? FrameworkServiceLocator<E>::Player() : followTarget.Get();
        const engine::GameObject* object = this->GetGameObject();
        if (target == nullptr || target == this || object == nullptr) {
            return;
        }
        const engine::Vector3 goal = target->GetGameObject()->Position();
        const engine::Vector3 position = object->Position();
        const float dx = goal.x - position.x;
        const float dy = goal.y - position.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance <= followDistance) {
            this->Halt();
            return;
        }
        // Walk up to the follow distance, not onto the target.
        const float keep = followDistance / distance;
        this->MoveToPoint({goal.x - dx * keep, goal.y - dy * keep, position.z});
    }
};

}  // namespace adventure
