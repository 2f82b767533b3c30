#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

// Puts episode 4's vignette on the main camera and takes it off again.
class VTL4SetupPPFX {
public:
    static void AddPostProcessingVFXOnMainCamera();
    static void RemovePostProcessingVFXFromMainCamera();
    // The object tagged "MainCamera", else the main camera's; none, with an error, when neither is there.
    static engine::GameObject* GetMainCameraObject();
    static void DestroyComponent(engine::Component* component);
};
