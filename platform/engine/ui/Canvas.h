#pragma once

#include "engine/Component.h"

namespace engine {

// The root of a piece of user interface; drawn only while enabled.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace engine
