#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

// Scales a canvas from the resolution its layout was made for to the screen's.
class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{800.0f, 600.0f};
};

}  // namespace engine
