#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

// Draws a sprite in the scene (outside the user interface), the sprite by its name; among the renderers
// of one sorting layer a higher sorting order is drawn in front. Headless runs keep the state only.
class SpriteRenderer : public Component {
public:
    std::string sprite;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
};

}  // namespace engine
