#pragma once

#include "display/AspectRatio.h"
#include "display/DisplayCopy.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace display {

// Fits its object's orthographic camera two frame ends after creation and after every resolution change:
// on a screen of the picture shape or narrower the camera gets the reference size divided by the shape
// factor; a wider screen keeps whatever size the camera has.
template <Copy C>
class CameraAspectEnforcerNew : public engine::Component {
public:
    AspectRatio aspectRatio;
    // The reference orthographic size (CAMERAORTOSIZE in episode 1's scenes).
    float _CAMERAORTOSIZE = 5.4f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdjustAspectRatio();
    engine::Routine AdjustAspectRatioCo();

    engine::Ref<engine::Camera> _camera;
};

extern template class CameraAspectEnforcerNew<Copy::Episode01>;
extern template class CameraAspectEnforcerNew<Copy::Episode02>;
extern template class CameraAspectEnforcerNew<Copy::Episode03>;
extern template class CameraAspectEnforcerNew<Copy::Shared123>;

}  // namespace display

namespace VTL_Episode01 {
using CameraAspectEnforcerNew = display::CameraAspectEnforcerNew<display::Copy::Episode01>;
}
namespace VTL_Episode02 {
using CameraAspectEnforcerNew = display::CameraAspectEnforcerNew<display::Copy::Episode02>;
}
namespace VTL_Episode03 {
using CameraAspectEnforcerNew = display::CameraAspectEnforcerNew<display::Copy::Episode03>;
}
namespace VTL_123 {
using CameraAspectEnforcerNew = display::CameraAspectEnforcerNew<display::Copy::Shared123>;
}
