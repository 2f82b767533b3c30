#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "adventure/FrameworkAnimEngine.h"
#include "adventure/FrameworkCursorIcon.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Vector3.h"

namespace adventure {

// A character of the copy: the name it speaks under, its portrait, its sprite clip names and the
// animation engine that plays them. Told to move to a point, it walks there in a straight line at its walk
// speed (the stand-in has no pathfinding), in scaled time.
template <class E>
class FrameworkCharacter : public engine::Component {
public:
    std::string speechLabel;
    FrameworkCursorIcon portraitIcon;
    std::string idleAnimSprite = "idle";
    std::string walkAnimSprite = "walk";
    std::string runAnimSprite = "run";
    std::string talkAnimSprite = "talk";
    bool isTalking = false;
    bool isMoving = false;
    // World units a second.
    float walkSpeed = 2.0f;
    // Made on first need (ResetAnimationEngine).
    std::unique_ptr<FrameworkAnimEngine<E>> animEngine;

    // Stops at once wherever the character is.
    void Halt() {
        isMoving = false;
        destination_.reset();
    }
    // Walks to the point (its z kept as the character's own).
    void MoveToPoint(engine::Vector3 point) {
        destination_ = point;
        isMoving = true;
    }
    // Stands at the point at once, ending a walk.
    void Teleport(engine::Vector3 point) {
        Halt();
        if (engine::GameObject* object = GetGameObject()) {
            object->SetPosition({point.x, point.y, object->Position().z});
        }
    }

    void ResetAnimationEngine() { animEngine = std::make_unique<FrameworkAnimEngine<E>>(*this); }

    std::string GetName() const {
        if (!speechLabel.empty()) {
            return speechLabel;
        }
        return GetGameObject() != nullptr ? GetGameObject()->GetName() : std::string();
    }

protected:
    void Update() override {
        if (!isMoving || !destination_) {
            return;
        }
        engine::GameObject* object = GetGameObject();
        const engine::Vector3 at = object->Position();
        const float dx = destination_->x - at.x;
        const float dy = destination_->y - at.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        const float step = walkSpeed * static_cast<float>(engine::Time::DeltaTime());
        if (distance <= step) {
            Teleport(*destination_);
            return;
        }
        object->SetPosition({at.x + dx / distance * step, at.y + dy / distance * step, at.z});
    }

private:
    std::optional<engine::Vector3> destination_;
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
