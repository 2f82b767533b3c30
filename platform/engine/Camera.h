#pragma once

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

// An orthographic camera over the screen: it sees orthographicSize world units above and below
// its position, and as far to each side as the screen's aspect allows.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    Vector3 position;
    float orthographicSize = 5.0f;
    // Where on the screen the camera draws, in fractions of the screen from the bottom-left corner.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The first enabled camera on an active object tagged "MainCamera"; nothing without one.
    static Camera* Main();
    // Pixels from the screen's bottom-left corner.
    Vector2 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
