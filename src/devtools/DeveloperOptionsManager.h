#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/KeyCode.h"
#include "engine/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

// The hidden test mode: nothing shows until a tester types the scene's keyboard code or presses its
// controller sequence; then keys toggle the options and version canvases and set the time scale to
// normal, pause or fast (held until paused), and a label shows the averaged frame rate. The mode stays
// off while the scene sets no code.
class DeveloperOptionsManager : public engine::Component {
public:
    bool IsTestModeActive = false;
    // Lower-case letters, each the key of that letter; empty (no keyboard code) unless the scene sets one.
    std::string CheatCode;
    engine::KeyCode ToggleKey = engine::KeyCode::Tab;
    std::vector<engine::KeyCode> ControllerCheatCode;
    engine::Ref<engine::Canvas> OptionsCanvas;
    float SuperTimeScale = 20.0f;
    std::vector<engine::KeyCode> NormalSpeedKeys{engine::KeyCode::F1, engine::KeyCode::Joystick1Button2};
    std::vector<engine::KeyCode> PauseKeys{engine::KeyCode::F2};
    std::vector<engine::KeyCode> SuperSpeedKeys{engine::KeyCode::F3, engine::KeyCode::Joystick1Button3};
    std::int32_t GlobalVariableID = 2;
    std::int32_t FrameRange = 60;
    engine::Ref<engine::Text> FPSText;
    engine::Ref<engine::Canvas> VersionCanvas;
    engine::KeyCode ToggleVersionCanvasKey = engine::KeyCode::V;
    bool UseMobileDevOps = true;
    engine::Ref<engine::GameObject> MobileDevOpsParent;

    // The manager known, else the first in the loaded scenes; nothing (with an error) when there is none.
    static DeveloperOptionsManager* Instance();

    void SetNormalSpeed();
    void SetPause();
    void SetSuperSpeed();
    // Switches dialogue skipping in episode 4 (its boolean global variable GlobalVariableID).
    void ToggleDialogueSkipping();
    void ShowDeveloperOptionSaveManager();

    // The averaged frame rate last shown.
    std::int32_t AveragedFPS() const { return _fps; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckForCheatCode();
    void RunTestMode();
    void SetTimeScale(float timeScale);
    void PlaceOptionsCanvas();

    std::int32_t _keyboardCheatCodeIndex = 0;
    std::int32_t _controllerCheatCodeIndex = 0;
    std::vector<std::int32_t> _fpsBuffer;
    std::int32_t _fpsBufferIndex = 0;
    std::int32_t _fps = 0;
    float _targetTimeScale = 0.0f;
    engine::ListenerId _sceneLoadedListener = 0;
    bool _listening = false;

    static inline engine::Ref<DeveloperOptionsManager> _Instance;
};
