#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

// Where a piece of user interface sits: its world position, its position against its anchors and its
// size (headless runs keep no layout, so the size is the rectangle's).
class RectTransform : public Component {
public:
    Vector3 position;
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};

    float Width() const { return sizeDelta.x; }
    float Height() const { return sizeDelta.y; }
};

}  // namespace engine
