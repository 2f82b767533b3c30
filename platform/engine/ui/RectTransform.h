#pragma once

#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace engine {

// Where a piece of user interface sits and how large it is. Headless runs keep no layout, so the
// rectangle's size is also the size the layout would prefer for it.
class RectTransform : public Transform {
public:
    Vector2 sizeDelta{100.0f, 100.0f};

    float PreferredWidth() const { return sizeDelta.x; }
    float PreferredHeight() const { return sizeDelta.y; }
};

}  // namespace engine
