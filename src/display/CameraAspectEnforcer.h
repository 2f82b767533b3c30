#pragma once

#include <optional>

#include "display/AspectRatio.h"
#include "display/DisplayCopy.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace display {

// Enlarges its object's orthographic camera once, when created, when the screen is narrower than the
// scene's picture shape, so that nothing at the sides is cut off.
template <Copy C>
class CameraAspectEnforcerOnce : public engine::Component {
public:
    AspectRatio aspectRatio;

protected:
    void Awake() override { EnforceAspect(); }

private:
    void EnforceAspect();
};

extern template class CameraAspectEnforcerOnce<Copy::Episode01>;
extern template class CameraAspectEnforcerOnce<Copy::Episode02>;
extern template class CameraAspectEnforcerOnce<Copy::Framework03>;
extern template class CameraAspectEnforcerOnce<Copy::Shared123>;

}  // namespace display

namespace VTL_Episode01 {
using CameraAspectEnforcer = display::CameraAspectEnforcerOnce<display::Copy::Episode01>;
}
namespace VTL_Episode02 {
using CameraAspectEnforcer = display::CameraAspectEnforcerOnce<display::Copy::Episode02>;
}
namespace Qv_Episode03 {
using CameraAspectEnforcer = display::CameraAspectEnforcerOnce<display::Copy::Framework03>;
}
namespace VTL_123 {
using CameraAspectEnforcer = display::CameraAspectEnforcerOnce<display::Copy::Shared123>;
}

namespace VTL_Episode04 {

// Episode 4's camera fitting: two frame ends after creation and after every resolution change, the
// camera is enlarged when the screen is narrower than the picture shape. Each fit starts from the size
// the camera had before fitting, so repeated changes do not compound, and a screen no narrower than the
// shape gets that size back.
class CameraAspectEnforcer : public engine::Component {
public:
    display::AspectRatio aspectRatio;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdjustAspectRatio();
    engine::Routine AdjustAspectRatioCo();
    void Fit();

    engine::Ref<engine::Camera> _camera;
    // The size before fitting, and the size the last fit set: a size that differs from it was set by
    // someone else and is the new size to fit from.
    float _unfittedSize = 0.0f;
    std::optional<float> _fittedSize;
};

}  // namespace VTL_Episode04
