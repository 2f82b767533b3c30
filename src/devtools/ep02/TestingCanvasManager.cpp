/*
 * Hides its canvas at creation, then polls four keys per frame to toggle it or set the time scale.
 * The speed methods are public, so they can also be called without a key.
 */
#include "devtools/ep02/TestingCanvasManager.h"

#include "core/PersistentObjectRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "framework_integration/FrameworkCopyAccess.h"

namespace VTL_Episode02 {

void TestingCanvasManager::Awake() {
    _canvas = GetComponent<engine::Canvas>();
    if (engine::Canvas* canvas = _canvas.Get()) {
        // Just the canvas component is switched off; this component stays enabled, so Update still
        // sees the key that shows the canvas again.
        canvas->SetEnabled(false);
    }
    PersistentObjectRegistry::MakePersistent(GetGameObject());
}

void TestingCanvasManager::Update() {
    if (engine::Input::GetKeyDown(ToggleKey)) {
        if (engine::Canvas* canvas = _canvas.Get()) {
            canvas->SetEnabled(!canvas->IsEnabled());
        }
    }
    // The speed keys are tested independently, so the last match wins: F1 and F3 going down in one
    // frame leave the scale at SuperTimeScale.
    if (engine::Input::GetKeyDown(NormalSpeedKey)) {
        SetNormalSpeed();
    }
    if (engine::Input::GetKeyDown(PauseKey)) {
        SetPause();
    }
    if (engine::Input::GetKeyDown(SuperSpeedKey)) {
        SetSuperSpeed();
    }
}

void TestingCanvasManager::SetNormalSpeed() {
    engine::Time::SetTimeScale(1.0);
}

void TestingCanvasManager::SetPause() {
    engine::Time::SetTimeScale(0.0);
}

void TestingCanvasManager::SetSuperSpeed() {
    engine::Time::SetTimeScale(SuperTimeScale);
}

void TestingCanvasManager::ToggleDialogueSkipping() {
    FrameworkCopyAccess::ToggleGlobalBoolean(2, GlobalVariableID);
}

}  // namespace VTL_Episode02
