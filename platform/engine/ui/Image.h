#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace engine {

// A picture in the user interface: the sprite's name, a tint, a fill amount, and whether it takes pointer
// hits (as the target graphic of a control).
class Image : public Component {
public:
    std::string sprite;
    Color color;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
};

}  // namespace engine
