/*
 * Derives the camera size from a fixed reference instead of the camera's current size. Creation
 * and resolution changes both start the same delayed routine, and the listener is held just while
 * the component is enabled.
 */
#include "display/CameraAspectEnforcerNew.h"

#include "display/VTLResolutionChangeDispatcher.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace display {

namespace {

using Listener = VTLResolutionChangeDispatcher::OnResolutionChangeDelegate;

}  // namespace

template <Copy C>
void CameraAspectEnforcerNew<C>::Awake() {
    _camera = GetComponent<engine::Camera>();
    StartRoutine(AdjustAspectRatioCo());
}

template <Copy C>
void CameraAspectEnforcerNew<C>::OnEnable() {
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        dispatcher->AddListener(Listener::Bind<&CameraAspectEnforcerNew::AdjustAspectRatio>(this));
    }
}

template <Copy C>
void CameraAspectEnforcerNew<C>::OnDisable() {
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        dispatcher->RemoveListener(Listener::Bind<&CameraAspectEnforcerNew::AdjustAspectRatio>(this));
    }
}

template <Copy C>
void CameraAspectEnforcerNew<C>::AdjustAspectRatio() {
    // Changes in quick succession may start several routines; for the same screen they compute the
    // same size, so the overlap does no harm.
    StartRoutine(AdjustAspectRatioCo());
}

template <Copy C>
engine::Routine CameraAspectEnforcerNew<C>::AdjustAspectRatioCo() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    const float factor = aspectRatio.ScreenFactor();
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        engine::Log::Warning("CameraAspectEnforcerNew: no camera on " + GetGameObject()->GetName(), this);
        co_return;
    }
    // The bound includes 1, so a screen of exactly the scene's shape is set to the reference size
    // itself. At 4:3 the factor is 0.75 and 5.4 becomes 7.2, however often this runs.
    if (factor <= 1.0f) {
        camera->orthographicSize = _CAMERAORTOSIZE / factor;
    }
}

template class CameraAspectEnforcerNew<Copy::Episode01>;
template class CameraAspectEnforcerNew<Copy::Episode02>;
template class CameraAspectEnforcerNew<Copy::Episode03>;
template class CameraAspectEnforcerNew<Copy::Shared123>;

}  // namespace display
