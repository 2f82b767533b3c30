#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture in the user interface: the sprite's name, a tint, a fill amount, and whether it takes pointer
// hits (as the target graphic of a control).
class Image : public Graphic {
public:
    std::string sprite;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
};

}  // namespace engine
