#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"

// Keeps one camera's viewport height and position and its size equal to another camera's, each frame after
// every component has updated.
class CameraCopyViewportRect : public engine::Component {
public:
    engine::Ref<engine::Camera> ReferenceCamera;
    engine::Ref<engine::Camera> MyCamera;
    bool CopyOrthoSize = true;

protected:
    void LateUpdate() override;
};
