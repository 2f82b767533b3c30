#pragma once

#include <string>

#include "adventure/FrameworkCursorIcon.h"
#include "engine/Component.h"

namespace adventure {

// A character of the copy: the name it speaks under, its portrait and its sprite clip names.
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

    // Stops at once wherever the character is.
    void Halt() { isMoving = false; }

    std::string GetName() const {
        if (!speechLabel.empty()) {
            return speechLabel;
        }
        return GetGameObject() != nullptr ? GetGameObject()->GetName() : std::string();
    }
};

}  // namespace adventure
