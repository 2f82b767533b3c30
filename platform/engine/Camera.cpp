#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (Camera* camera : Runtime::Current().GetCameras()) {
        if (camera->GetGameObject()->CompareTag("MainCamera")) {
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

float Camera::UnitsPerPixel() const {
    return 2.0f * orthographicSize / static_cast<float>(Screen::Height());
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 centre = GetGameObject()->Position();
    const float scale = UnitsPerPixel();
    return {centre.x + (screen.x - static_cast<float>(Screen::Width()) / 2.0f) * scale,
            centre.y + (screen.y - static_cast<float>(Screen::Height()) / 2.0f) * scale, centre.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 centre = GetGameObject()->Position();
    const float scale = UnitsPerPixel();
    return {(world.x - centre.x) / scale + static_cast<float>(Screen::Width()) / 2.0f,
            (world.y - centre.y) / scale + static_cast<float>(Screen::Height()) / 2.0f, world.z - centre.z};
}

}  // namespace engine
