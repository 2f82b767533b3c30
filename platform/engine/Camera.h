#pragma once

#include "engine/Component.h"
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

    // The first enabled camera on an active object tagged "MainCamera"; nothing without one.
    static Camera* Main();
    // Pixels from the screen's bottom-left corner.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // The world point under a screen point (pixels from the bottom-left corner); z is kept.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
};

}  // namespace engine
