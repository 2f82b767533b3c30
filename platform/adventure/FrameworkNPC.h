#pragma once

#include "adventure/FrameworkCharacter.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// A character the game moves, not the player; its facing is the rotation of its object about the axis
// into the screen. It can be told to follow the player or another character.
template <class E>
class FrameworkNPC : public FrameworkCharacter<E> {
public:
    bool followPlayer = false;
    bool followFaceWhenIdle = false;
    engine::Ref<FrameworkCharacter<E>> followTarget;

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
};

}  // namespace adventure
