/*
 * Copies the main camera's orthographic size to the UI camera on the component's own object. Awake
 * finds both cameras and starts the first adjustment; after that the resolution dispatcher calls
 * AdjustSize, which starts a new routine for each change. The subscription lasts from OnEnable to
 * OnDisable.
 */
#include "display/VTLCameraSizeEnforcer.h"

#include "adventure/Ep.h"
#include "adventure/FrameworkMainCamera.h"
#include "display/VTLResolutionChangeDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace display {

namespace {

using Listener = VTLResolutionChangeDispatcher::OnResolutionChangeDelegate;

}  // namespace

template <int N>
void CameraSizeEnforcer<N>::Awake() {
    // The search goes by the framework camera type of episode N, so another episode's main camera
    // is not picked up.
    if (auto* main = engine::Object::FindObjectOfType<adventure::FrameworkMainCamera<adventure::Ep<N>>>()) {
        _mainCamera = main->template GetComponent<engine::Camera>();
    }
    _uiCamera = GetComponent<engine::Camera>();
    StartRoutine(AdjustSizeCo());
}

template <int N>
void CameraSizeEnforcer<N>::OnEnable() {
    // Instance() creates the dispatcher if needed but returns null once the application is
    // quitting; OnDisable makes the same test for that reason.
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        dispatcher->AddListener(Listener::Bind<&CameraSizeEnforcer::AdjustSize>(this));
    }
}

template <int N>
void CameraSizeEnforcer<N>::OnDisable() {
    if (VTLResolutionChangeDispatcher* dispatcher = VTLResolutionChangeDispatcher::Instance()) {
        dispatcher->RemoveListener(Listener::Bind<&CameraSizeEnforcer::AdjustSize>(this));
    }
}

template <int N>
void CameraSizeEnforcer<N>::AdjustSize() {
    StartRoutine(AdjustSizeCo());
}

template <int N>
engine::Routine CameraSizeEnforcer<N>::AdjustSizeCo() {
    co_await engine::WaitForEndOfFrame{};
    // The size is read only after the second frame end, so a change made to the main camera in
    // between is still taken in.
    co_await engine::WaitForEndOfFrame{};
    // Both references are resolved after the waits, since either camera may have gone in the
    // meantime.
    engine::Camera* main = _mainCamera.Get();
    engine::Camera* ui = _uiCamera.Get();
    if (main == nullptr || ui == nullptr) {
        engine::Log::Warning("VTLCameraSizeEnforcer: no " + std::string(main == nullptr ? "main" : "UI") +
                                 " camera to follow on " + GetGameObject()->GetName(),
                             this);
        co_return;
    }
    if (ui->orthographicSize != main->orthographicSize) {
        ui->orthographicSize = main->orthographicSize;
    }
}

template class CameraSizeEnforcer<1>;
template class CameraSizeEnforcer<2>;
template class CameraSizeEnforcer<3>;
template class CameraSizeEnforcer<4>;

}  // namespace display
