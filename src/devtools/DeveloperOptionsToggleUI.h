#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"

// Hides and shows the interface layers of every camera with the P key, whether or not the test mode
// is on; the cameras are gathered anew when a scene of another name loads.
class DeveloperOptionsToggleUI : public engine::Component {
public:
    std::vector<std::string> LayersToToggle{"UI"};
    bool IsUIOn = true;
    std::string LastCachedSceneName;
    std::vector<engine::Ref<engine::Camera>> LastCachedCamerasWithUI;

    void ToggleUI();
    void ToggleOn();
    void ToggleOff();
    void CacheCameras();
    bool CameraHasCullingLayers(const engine::Camera& camera) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::int32_t LayerBits() const;

    engine::ListenerId _sceneLoadedListener = 0;
    bool _listening = false;
};
