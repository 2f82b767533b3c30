#pragma once

#include "engine/Component.h"

namespace engine {

// A scrolling view over a list of elements.
class ScrollRect : public Component {
public:
    // Where the view stands vertically: 1 shows the top of the list, 0 its bottom.
    float verticalNormalizedPosition = 1.0f;
};

}  // namespace engine
