/*
 * Converts between screen pixels and world units for an orthographic view and keeps the runtime's
 * list of enabled cameras. Enabling appends and disabling erases, so the list stays in enabling
 * order and the tag lookup returns the earliest match. Both conversions use the same half extents,
 * so they undo each other in x and y while the screen and orthographicSize are positive.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().GetCameras()) {
        if (camera->GetGameObject()->CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() {
    Runtime::Current().GetCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Current().GetCameras(), this);
}

Vector2 Camera::HalfExtents() const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    // With orthographicSize 5 on a 1920 by 1080 screen this gives about 8.89 by 5; a screen
    // without height gives no width instead of dividing by zero.
    return {height > 0.0f ? orthographicSize * width / height : 0.0f, orthographicSize};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 centre = GetGameObject()->Position();
    const Vector2 half = HalfExtents();
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float u = width > 0.0f ? screen.x / width : 0.5f;
    const float v = height > 0.0f ? screen.y / height : 0.5f;
    return {centre.x + (u - 0.5f) * 2.0f * half.x, centre.y + (v - 0.5f) * 2.0f * half.y,
            centre.z + screen.z};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = GetGameObject()->Position();
    const Vector2 half = HalfExtents();
    const float u = half.x > 0.0f ? (world.x - centre.x) / (2.0f * half.x) + 0.5f : 0.5f;
    const float v = half.y > 0.0f ? (world.y - centre.y) / (2.0f * half.y) + 0.5f : 0.5f;
    return {u * static_cast<float>(Screen::Width()), v * static_cast<float>(Screen::Height())};
}

}  // namespace engine
