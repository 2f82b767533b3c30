/*
 * Declares one canvas-binding component template and gives each of four episode namespaces its own
 * class made from it. The method bodies sit in the source file, which instantiates the same four
 * copies that are declared extern here.
 */
#pragma once

#include <string>

#include "display/DisplayCopy.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

namespace display {

// Binds its canvas to the scene's main camera, and binds it again whenever that camera is lost.
template <Copy C>
class EventCameraEnforcer : public engine::Component {
public:
    // Read at each binding, so a changed tag counts from the next SetCamera call.
    std::string CameraTag = "MainCamera";

protected:
    void Awake() override;
    // Binds without looking at the canvas's present camera, so enabling also replaces one that is
    // still there.
    void OnEnable() override { SetCamera(); }
    void Update() override;

private:
    void SetCamera();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Camera> _camera;
};

// A further Copy value needs a line here and its match in the source file, or its methods will not
// link.
extern template class EventCameraEnforcer<Copy::Episode01>;
extern template class EventCameraEnforcer<Copy::Episode02>;
extern template class EventCameraEnforcer<Copy::Framework03>;
extern template class EventCameraEnforcer<Copy::Episode04>;

}  // namespace display

namespace VTL_Episode01 {
using EventCameraEnforcer = display::EventCameraEnforcer<display::Copy::Episode01>;
}
namespace VTL_Episode02 {
using EventCameraEnforcer = display::EventCameraEnforcer<display::Copy::Episode02>;
}
namespace Qv_Episode03 {
using EventCameraEnforcer = display::EventCameraEnforcer<display::Copy::Framework03>;
}
namespace VTL_Episode04 {
using EventCameraEnforcer = display::EventCameraEnforcer<display::Copy::Episode04>;
}
