#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture in the user interface: the sprite's name, a tint and a fill amount.
class Image : public Graphic {
public:
    std::string sprite;
    float fillAmount = 1.0f;
};

}  // namespace engine
