/*
 * Finds a camera when enabled and enlarges it on narrow screens so that a fixed width in world
 * units stays visible. The camera found is stored, so later enables skip the search while it
 * lives.
 */
#include "display/CameraAspectRatioUltimateEnforcer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"

void CameraAspectRatioUltimateEnforcer::OnEnable() {
    if (MyCamera.Get() == nullptr) {
        engine::Log::Info("No camera, getting from the same object", GetGameObject());
        engine::Camera* camera = GetComponent<engine::Camera>();
        if (camera == nullptr) {
            engine::Log::Info("No camera, getting the main camera", GetGameObject());
            camera = engine::Camera::Main();
        }
        if (camera == nullptr) {
            engine::Log::Error("No camera at all, disabling script", GetGameObject());
            SetEnabled(false);
            return;
        }
        MyCamera = camera;
    }
    if (ApplyInEnable) {
        Apply();
    }
}

void CameraAspectRatioUltimateEnforcer::Apply() {
    engine::Camera* camera = MyCamera.Get();
    if (camera == nullptr) {
        return;
    }
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    if (static_cast<float>(width) / static_cast<float>(height) < MinimumRatio) {
        // Half the height that shows WidthUnits across: at 1024 by 768, 19.2 * 768 / 2048 = 7.2.
        // The current size plays no part, so repeated calls do not compound.
        camera->orthographicSize = WidthUnits * static_cast<float>(height) / static_cast<float>(2 * width);
    }
}
