#pragma once

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

// Where a piece of user interface sits: its world position (headless runs keep no layout).
class RectTransform : public Component {
public:
    Vector3 position;
};

}  // namespace engine
