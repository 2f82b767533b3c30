#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::Main() {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(MainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>()) {
            if (camera->IsActiveAndEnabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float halfHeight = orthographicSize;
    const float halfWidth = height > 0.0f ? orthographicSize * width / height : 0.0f;
    const float u = halfWidth > 0.0f ? (world.x - position.x) / (2.0f * halfWidth) + 0.5f : 0.5f;
    const float v = halfHeight > 0.0f ? (world.y - position.y) / (2.0f * halfHeight) + 0.5f : 0.5f;
    return {u * width, v * height};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float halfHeight = orthographicSize;
    const float halfWidth = height > 0.0f ? orthographicSize * width / height : 0.0f;
    const float u = width > 0.0f ? screen.x / width - 0.5f : 0.0f;
    const float v = height > 0.0f ? screen.y / height - 0.5f : 0.0f;
    return {position.x + u * 2.0f * halfWidth, position.y + v * 2.0f * halfHeight, screen.z};
}

}  // namespace engine
