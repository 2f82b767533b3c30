#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// Draws a sprite in the scene (outside the user interface); the sprite by its name.
class SpriteRenderer : public Component {
public:
    std::string sprite;
};

}  // namespace engine
