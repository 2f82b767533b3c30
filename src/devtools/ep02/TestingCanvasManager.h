#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/KeyCode.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"

namespace VTL_Episode02 {

// Episode 2's testing canvas: a key shows and hides it, and three keys set the time scale to normal,
// pause or fast at any time (nothing is held afterwards). Kept across scenes through the registry.
class TestingCanvasManager : public engine::Component {
public:
    engine::KeyCode ToggleKey = engine::KeyCode::Tab;
    float SuperTimeScale = 20.0f;
    engine::KeyCode NormalSpeedKey = engine::KeyCode::F1;
    engine::KeyCode PauseKey = engine::KeyCode::F2;
    engine::KeyCode SuperSpeedKey = engine::KeyCode::F3;
    std::int32_t GlobalVariableID = 3;

    void SetNormalSpeed();
    void SetPause();
    void SetSuperSpeed();
    // Switches dialogue skipping in episode 2 (its boolean global variable GlobalVariableID).
    void ToggleDialogueSkipping();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace VTL_Episode02
