/*
 * Adds a vignette to the main camera's object or takes it off. Both operations look the camera up
 * afresh through GetMainCameraObject and keep no reference between calls, so a removal acts on
 * whichever camera is the main one at that moment. When no camera is found, the lookup has already
 * logged the error and the callers just return.
 */
#include "display/VTL4SetupPPFX.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/PackagedImageEffects.h"

engine::GameObject* VTL4SetupPPFX::GetMainCameraObject() {
    if (engine::GameObject* tagged = engine::GameObject::FindWithTag(engine::Camera::MainCameraTag)) {
        return tagged;
    }
    if (engine::Camera* main = engine::Camera::Main()) {
        return main->GetGameObject();
    }
    engine::Log::Error(
        "VTL4SetupPPFX: no object tagged MainCamera and no main camera: the post-processing effect is not "
        "set");
    return nullptr;
}

void VTL4SetupPPFX::AddPostProcessingVFXOnMainCamera() {
    engine::GameObject* camera = GetMainCameraObject();
    if (camera == nullptr) {
        return;
    }
    // An existing vignette is reused, so repeated calls do not stack a second effect on the
    // camera.
    auto* vignette = camera->GetComponent<engine::VignetteEffect>();
    if (vignette == nullptr) {
        vignette = camera->AddComponent<engine::VignetteEffect>();
    }
    // Written on a reused effect as well, which brings changed values back to these.
    vignette->radius = 10.0f;
    vignette->darkness = 0.8f;
}

void VTL4SetupPPFX::RemovePostProcessingVFXFromMainCamera() {
    engine::GameObject* camera = GetMainCameraObject();
    if (camera == nullptr) {
        return;
    }
    // A camera without the effect is left as it is, so removing twice does no harm.
    if (auto* vignette = camera->GetComponent<engine::VignetteEffect>()) {
        DestroyComponent(vignette);
    }
}

void VTL4SetupPPFX::DestroyComponent(engine::Component* component) {
    // The game always plays here: the component goes at the end of the frame, as play mode does.
    engine::Object::Destroy(component);
}
