/*
 * Adds a film look to the main camera and takes it away again, with IsSet deciding whether a call
 * does anything. Set reuses an effect the camera already carries or adds it, writes fixed values
 * over its settings and then spawns the canvas. Unset looks the camera and its effects up anew,
 * since only the canvas is kept between the two calls.
 */
#include "display/ep01/CustomPostprocessingSet.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/PackagedImageEffects.h"
#include "episodes/effects/FilmGrainScreenFilter.h"

namespace VTL_Episode01 {

namespace {

template <class T>
T& AddMissing(engine::GameObject& object) {
    T* effect = object.GetComponent<T>();
    return effect != nullptr ? *effect : *object.AddComponent<T>();
}

}  // namespace

void CustomPostprocessingSet::Set() {
    if (IsSet) {
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    // IsSet stays false on this path, so a later call tries again once a main camera exists.
    if (camera == nullptr) {
        engine::Log::Error("CustomPostprocessingSet: no main camera, the film effects are not set", this);
        return;
    }
    engine::GameObject& object = *camera->GetGameObject();
    AddMissing<::FilmGrainScreenFilter>(object).Value = 7.0f;
    auto& film = AddMissing<engine::OldFilmEffect>(object);
    film.speed = 0.0f;
    film.luminosity = 0.0f;
    film.vignette = 1.0f;
    film.negative = 0.0f;
    film.texture2 = FilmTexture;
    if (CanvasTemplate) {
        _canvasInstance = CanvasTemplate->Instantiate();
    }
    IsSet = true;
}

void CustomPostprocessingSet::Unset() {
    if (!IsSet) {
        return;
    }
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::GameObject& object = *camera->GetGameObject();
        if (auto* grain = object.GetComponent<::FilmGrainScreenFilter>()) {
            engine::Object::Destroy(grain);
        }
        if (auto* film = object.GetComponent<engine::OldFilmEffect>()) {
            engine::Object::Destroy(film);
        }
    }
    // Outside the camera check, so the canvas also goes when no main camera is left.
    if (engine::GameObject* canvas = _canvasInstance.Get()) {
        engine::Object::Destroy(canvas);
    }
    _canvasInstance = nullptr;
    IsSet = false;
}

}  // namespace VTL_Episode01
