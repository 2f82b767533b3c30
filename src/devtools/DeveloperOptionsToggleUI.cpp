/*
 * Switches the listed layers on and off in the culling masks of the cached cameras. Start and each
 * scene load run CacheCameras, which collects the cameras and then applies the current IsUIOn to
 * them; the P key flips that state through ToggleUI.
 */
#include "devtools/DeveloperOptionsToggleUI.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

void DeveloperOptionsToggleUI::Start() {
    engine::Object::KeepAcrossLoads(GetGameObject());
    CacheCameras();
    _sceneLoadedListener = engine::SceneManager::SceneLoaded().AddListener(
        [this](engine::Scene&, engine::LoadSceneMode) { CacheCameras(); });
    _listening = true;
}

void DeveloperOptionsToggleUI::OnDestroy() {
    if (_listening) {
        engine::SceneManager::SceneLoaded().RemoveListener(_sceneLoadedListener);
    }
}

void DeveloperOptionsToggleUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::P)) {
        ToggleUI();
    }
}

void DeveloperOptionsToggleUI::ToggleUI() {
    if (IsUIOn) {
        ToggleOff();
    } else {
        ToggleOn();
    }
}

std::int32_t DeveloperOptionsToggleUI::LayerBits() const {
    std::uint32_t bits = 0;
    for (const std::string& name : LayersToToggle) {
        const int layer = engine::LayerMask::NameToLayer(name);
        if (layer >= 0) {
            // Each layer is one bit of the mask, so layer 5 adds 1 << 5 = 32; a name without a
            // layer comes back negative and is left out, as a negative shift is undefined.
            bits |= 1u << static_cast<unsigned>(layer);
        }
    }
    return static_cast<std::int32_t>(bits);
}

void DeveloperOptionsToggleUI::ToggleOn() {
    const std::int32_t bits = LayerBits();
    for (const engine::Ref<engine::Camera>& camera : LastCachedCamerasWithUI) {
        if (engine::Camera* live = camera.Get()) {
            live->cullingMask |= bits;
        }
    }
    IsUIOn = true;
}

void DeveloperOptionsToggleUI::ToggleOff() {
    const std::int32_t bits = LayerBits();
    for (const engine::Ref<engine::Camera>& camera : LastCachedCamerasWithUI) {
        if (engine::Camera* live = camera.Get()) {
            // Only the listed layers are cleared; the camera's other bits stay as they were.
            live->cullingMask &= ~bits;
        }
    }
    IsUIOn = false;
}

bool DeveloperOptionsToggleUI::CameraHasCullingLayers(const engine::Camera& camera) const {
    const std::int32_t bits = LayerBits();
    // All listed layers must be present, not just one; with no known layer the bits are 0 and
    // every camera passes.
    return (camera.cullingMask & bits) == bits;
}

void DeveloperOptionsToggleUI::CacheCameras() {
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string name = active != nullptr ? active->Name() : std::string();
    if (name == LastCachedSceneName) {
        engine::Log::Error("Already cached name " + name);
        return;
    }
    LastCachedSceneName = name;
    LastCachedCamerasWithUI.clear();
    for (engine::Camera* camera : engine::Object::FindObjectsOfType<engine::Camera>()) {
        if (camera->IsActiveAndEnabled() && CameraHasCullingLayers(*camera)) {
            LastCachedCamerasWithUI.emplace_back(camera);
        }
    }
    // Applying the state again hides the layers in newly loaded cameras too while the interface is
    // off.
    if (IsUIOn) {
        ToggleOn();
    } else {
        ToggleOff();
    }
}
