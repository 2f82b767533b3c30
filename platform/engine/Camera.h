#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace engine {

// An orthographic 2D camera looking along +z from its object's position: it shows orthographicSize
// world units above and below its centre, and as much sideways as the screen's aspect gives.
class Camera : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";

    // The object layers it draws, one bit a layer (engine/LayerMask.h); every layer by default.
    std::int32_t cullingMask = -1;

    float orthographicSize = 5.0f;
    // Where on the screen the camera draws, in fractions of the screen from the bottom-left corner.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // The live camera enabled first among those on an object tagged "MainCamera"; nothing when there
    // is none.
    static Camera* Main();

    // Screen pixels (origin at the bottom left) to the world; the z of the point is the distance in
    // front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Pixels from the screen's bottom-left corner.
    Vector2 WorldToScreenPoint(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the width and height it sees, in world units.
    Vector2 HalfExtents() const;
};

}  // namespace engine
