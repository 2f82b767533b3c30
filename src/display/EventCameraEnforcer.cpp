/*
 * Keeps a canvas supplied with a world camera. Awake caches the canvas, and SetCamera does the
 * binding: it runs on each enabling and again from Update in any frame where the canvas has no
 * camera. A missing canvas makes both steps do nothing to the screen.
 */
#include "display/EventCameraEnforcer.h"

#include "engine/GameObject.h"

namespace display {

template <Copy C>
void EventCameraEnforcer<C>::Awake() {
    _canvas = GetComponent<engine::Canvas>();
}

template <Copy C>
void EventCameraEnforcer<C>::Update() {
    const engine::Canvas* canvas = _canvas.Get();
    if (canvas != nullptr && canvas->worldCamera.Get() == nullptr) {
        SetCamera();
    }
}

template <Copy C>
void EventCameraEnforcer<C>::SetCamera() {
    engine::GameObject* tagged = engine::GameObject::FindWithTag(CameraTag);
    // The main camera stands in only when no object carries the tag; a tagged object's own camera
    // component is taken as it is.
    _camera = tagged != nullptr ? tagged->GetComponent<engine::Camera>() : engine::Camera::Main();
    if (engine::Canvas* canvas = _canvas.Get()) {
        canvas->worldCamera = _camera;
    }
}

template class EventCameraEnforcer<Copy::Episode01>;
template class EventCameraEnforcer<Copy::Episode02>;
template class EventCameraEnforcer<Copy::Framework03>;
template class EventCameraEnforcer<Copy::Episode04>;

}  // namespace display
