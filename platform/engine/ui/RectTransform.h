#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

// Where a piece of user interface sits and how large it is: its world position and size (headless runs
// keep no layout, so the rectangle's size is also the size the layout would prefer for it).
class RectTransform : public Component {
public:
    Vector3 position;
    Vector2 sizeDelta{100.0f, 100.0f};

    float PreferredWidth() const { return sizeDelta.x; }
    float PreferredHeight() const { return sizeDelta.y; }
};

}  // namespace engine
