#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

// The root of a piece of user interface; drawn only while enabled.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    // The camera the canvas is drawn through and hit by the pointer; none draws it over the screen.
    Ref<Camera> worldCamera;
};

}  // namespace engine
