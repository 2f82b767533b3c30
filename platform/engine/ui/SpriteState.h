#pragma once

#include <string>

namespace engine {

// The sprites a selectable shows in its highlighted, pressed and disabled states (sprite names).
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string disabledSprite;
};

}  // namespace engine
