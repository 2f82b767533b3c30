#pragma once

#include <string>

#include "engine/Renderer.h"
#include "engine/ui/Color.h"

namespace engine {

// Draws a sprite (by name; none when empty) in the world, tinted by a colour.
class SpriteRenderer : public Renderer {
public:
    std::string sprite;
    Color color;
};

}  // namespace engine
