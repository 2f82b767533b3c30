/*
 * Enlarges orthographic cameras on screens narrower than the scene's shape, in two ways. The
 * template fits once and keeps no state. Episode 4's class listens for resolution changes and
 * remembers the size it started from, so it can fit again.
 */
#include "display/CameraAspectEnforcer.h"

#include "display/VTLResolutionChangeDispatcher.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace display {

template <Copy C>
void CameraAspectEnforcerOnce<C>::EnforceAspect() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) {
        engine::Log::Warning("CameraAspectEnforcer: no camera on " + GetGameObject()->GetName(), this);
        return;
    }
    const float factor = aspectRatio.ScreenFactor();
    // The orthographic size is half the visible height, so dividing by the factor restores the
    // width: a 4:3 screen gives 0.75, and size 5.4 becomes 7.2.
    if (factor < 1.0f) {
        camera->orthographicSize = camera->orthographicSize / factor;
    }
}

template class CameraAspectEnforcerOnce<Copy::Episode01>;
template class CameraAspectEnforcerOnce<Copy::Episode02>;
template class CameraAspectEnforcerOnce<Copy::Framework03>;
template class CameraAspectEnforcerOnce<Copy::Shared123>;

}  // namespace display

namespace VTL_Episode04 {

using Listener = VTLResolutionChangeDispatcher::OnResolutionChangeDelegate;

void CameraAspectEnforcer::Awake() {
    _camera = GetComponent<engine::Camera>();
    StartRoutine(AdjustAspectRatioCo());
}

void CameraAspectEnforcer::OnEnable() {
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        dispatcher->AddListener(Listener::Bind<&CameraAspectEnforcer::AdjustAspectRatio>(this));
    }
}

void CameraAspectEnforcer::OnDisable() {
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        // Binds the same method and object as OnEnable, so that the listener added there is the
        // one named here.
        dispatcher->RemoveListener(Listener::Bind<&CameraAspectEnforcer::AdjustAspectRatio>(this));
    }
}

void CameraAspectEnforcer::AdjustAspectRatio() {
    StartRoutine(AdjustAspectRatioCo());
}

engine::Routine CameraAspectEnforcer::AdjustAspectRatioCo() {
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    Fit();
}

void CameraAspectEnforcer::Fit() {
    engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        engine::Log::Warning("CameraAspectEnforcer: no camera on " + GetGameObject()->GetName(), this);
        return;
    }
    // Tells its own result from a size set elsewhere. Size 5.4 fitted at 0.75 becomes 7.2; the
    // next fit finds 7.2 and keeps 5.4 as its base, while a found 6 would become the new base. The
    // first fit has no earlier result and takes the current size.
    if (!_fittedSize || camera->orthographicSize != *_fittedSize) {
        _unfittedSize = camera->orthographicSize;
    }
    const float factor = aspectRatio.ScreenFactor();
    camera->orthographicSize = factor < 1.0f ? _unfittedSize / factor : _unfittedSize;
    _fittedSize = camera->orthographicSize;
}

}  // namespace VTL_Episode04
