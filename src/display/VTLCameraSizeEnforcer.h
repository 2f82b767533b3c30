#pragma once

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace display {

// Keeps a UI camera's orthographic size equal to the main camera of episode N's framework copy: two frame
// ends after creation and after every resolution change, and at no other time.
template <int N>
class CameraSizeEnforcer : public engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void AdjustSize();
    engine::Routine AdjustSizeCo();

    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::Camera> _uiCamera;
};

extern template class CameraSizeEnforcer<1>;
extern template class CameraSizeEnforcer<2>;
extern template class CameraSizeEnforcer<3>;
extern template class CameraSizeEnforcer<4>;

}  // namespace display

// The global copy follows episode 4's main camera; each episode's copy its own episode's.
using VTLCameraSizeEnforcer = display::CameraSizeEnforcer<4>;
namespace VTL_Episode01 {
using VTLCameraSizeEnforcer = display::CameraSizeEnforcer<1>;
}
namespace VTL_Episode02 {
using VTLCameraSizeEnforcer = display::CameraSizeEnforcer<2>;
}
namespace VTL_Episode03 {
using VTLCameraSizeEnforcer = display::CameraSizeEnforcer<3>;
}
