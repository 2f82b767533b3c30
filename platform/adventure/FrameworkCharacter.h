#pragma once

#include <memory>
#include <string>

#include "adventure/FrameworkAnimEngine.h"
#include "adventure/FrameworkCursorIcon.h"
#include "engine/Component.h"

namespace adventure {

// A character of the copy: the name it speaks under, its portrait, its sprite clip names and the
// animation engine that plays them.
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
    // Made on first need (ResetAnimationEngine).
    std::unique_ptr<FrameworkAnimEngine<E>> animEngine;

    // Stops at once wherever the character is.
    void Halt() { isMoving = false; }

    void ResetAnimationEngine() { animEngine = std::make_unique<FrameworkAnimEngine<E>>(*this); }

    std::string GetName() const {
        if (!speechLabel.empty()) {
            return speechLabel;
        }
        return GetGameObject() != nullptr ? GetGameObject()->GetName() : std::string();
    }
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
