#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "adventure/FrameworkAnimEngine.h"
#include "adventure/FrameworkCursorIcon.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Vector3.h"

namespace adventure {

// A character of the copy: the name it speaks under, its portrait, its sprite clip names and the
// animation engine that plays them. It walks in a straight line to a point it is sent to, at its walk
// speed in world units per second of game time (there is no pathfinding); its depth stays as it is.
template <class E>
class FrameworkCharacter : public engine::Component {
public:
    std::string speechLabel;
    FrameworkCursorIcon portraitIcon;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    float walkSpeed = 2.0f;
    bool isTalking = false;
    bool isMoving = false;
    // Made on first need (ResetAnimationEngine).
    std::unique_ptr<FrameworkAnimEngine<E>> animEngine;

    // Stops at once wherever the character is.
    void Halt() { isMoving = false; }

    void MoveToPoint(engine::Vector3 point) {
        destination_ = point;
        isMoving = true;
    }

    void ResetAnimationEngine() { animEngine = std::make_unique<FrameworkAnimEngine<E>>(*this); }

    std::string GetName() const {
        if (!speechLabel.empty()) {
            return speechLabel;
        }
        return GetGameObject() != nullptr ? GetGameObject()->GetName() : std::string();
    }

protected:
    void Update() override { StepTowardsDestination(); }

    // One frame's walk; the step that would pass the destination ends on it.
    void StepTowardsDestination() {
        engine::GameObject* object = GetGameObject();
        if (!isMoving || object == nullptr) {
            return;
        }
        engine::Vector3 position = object->Position();
        const float dx = destination_.x - position.x;
        const float dy = destination_.y - position.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float step = walkSpeed * engine::Time::DeltaTime();
        if (distance <= step) {
            position.x = destination_.x;
            position.y = destination_.y;
            isMoving = false;
        } else {
            position.x += dx / distance * step;
            position.y += dy / distance * step;
        }
        object->SetPosition(position);
    }

private:
    engine::Vector3 destination_;
};

template <class E>
void FrameworkAnimEngine<E>::ActionSpeechRun(FrameworkAction<E>* action) {
    (void)action;
    currentClip_ = character_->talkAnimSprite;
}

template <class E>
void FrameworkAnimEngine<E>::ActionSpeechSkip(FrameworkAction<E>* action) {
    (void)action;
    currentClip_ = character_->idleAnimSprite;
}

}  // namespace adventure
