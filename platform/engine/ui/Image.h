#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A picture in the user interface: the sprite's name, a tint and a fill amount.
class Image : public Component {
public:
    std::string sprite;
    Color color;
    float fillAmount = 1.0f;
};

}  // namespace engine
