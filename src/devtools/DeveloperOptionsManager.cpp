/*
 * Runs the hidden test mode as a choice made in each frame. Until IsTestModeActive is set, Update
 * only follows the two codes key by key; afterwards it handles the tester's keys, the frame rate
 * and the time scale instead. One manager stays in use: Awake destroys a second one, while the
 * first is kept across scene loads and gives the options canvas a camera after each load. The
 * speed methods go through SetTimeScale, which records the scale that the end of RunTestMode
 * holds.
 */
#include "devtools/DeveloperOptionsManager.h"

#include <cctype>

#include "devtools/DeveloperOptionSaveRuntimeManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "framework_integration/FrameworkCopyAccess.h"

namespace {

constexpr int kDialogueSkippingEpisode = 4;

// The key of a letter of the code; nothing for a character that is no letter key.
std::optional<engine::KeyCode> KeyOfCharacter(char c) {
    // toupper is undefined for negative values other than EOF, so the character passes through
    // unsigned char first; 'v' becomes the name "V".
    return engine::KeyCodeFromName(
        std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))));
}

// Advances through a sequence when its next key went down in this frame, else starts it again.
void Advance(bool nextKeyDown, std::int32_t& index) {
    // A miss gives 0 however far the sequence had come: with two of four keys matched, the next
    // press takes the index from 2 to 3 or back to 0.
    index = nextKeyDown ? index + 1 : 0;
}

}  // namespace

DeveloperOptionsManager* DeveloperOptionsManager::Instance() {
    if (DeveloperOptionsManager* known = _Instance.Get()) {
        return known;
    }
    if (auto* found = engine::Object::FindObjectOfType<DeveloperOptionsManager>()) {
        _Instance = found;
        return found;
    }
    engine::Log::Error("An instance of DeveloperOptionsManager is needed in the scene, but there is none!");
    return nullptr;
}

void DeveloperOptionsManager::Awake() {
    DeveloperOptionsManager* known = _Instance.Get();
    if (known == nullptr) {
        known = engine::Object::FindObjectOfType<DeveloperOptionsManager>();
    }
    // The duplicate leaves before it adds a listener, so its _listening stays false and OnDestroy
    // has nothing to remove.
    if (known != nullptr && known != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    _Instance = this;
    _sceneLoadedListener = engine::SceneManager::SceneLoaded().AddListener(
        [this](engine::Scene&, engine::LoadSceneMode) { PlaceOptionsCanvas(); });
    _listening = true;
    if (engine::GameObject* mobile = MobileDevOpsParent.Get()) {
        mobile->SetActive(UseMobileDevOps);
    }
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void DeveloperOptionsManager::OnDestroy() {
    if (_listening) {
        engine::SceneManager::SceneLoaded().RemoveListener(_sceneLoadedListener);
    }
    // A destroyed duplicate must not clear the reference to the manager still in use.
    if (_Instance.Get() == this) {
        _Instance = nullptr;
    }
}

void DeveloperOptionsManager::PlaceOptionsCanvas() {
    engine::Canvas* canvas = OptionsCanvas.Get();
    if (canvas == nullptr) {
        return;
    }
    engine::Camera* camera = nullptr;
    if (engine::GameObject* uiCamera = engine::GameObject::FindWithTag("UICamera")) {
        camera = uiCamera->GetComponent<engine::Camera>();
    }
    // The main camera stands in both when no object has the tag and when the tagged object has no
    // camera.
    canvas->worldCamera = camera != nullptr ? camera : engine::Camera::Main();
}

void DeveloperOptionsManager::Update() {
    if (!IsTestModeActive) {
        CheckForCheatCode();
        return;
    }
    RunTestMode();
}

void DeveloperOptionsManager::CheckForCheatCode() {
    // Frames without a new key press are passed over; otherwise each of them would count as a miss
    // and reset both codes between two key presses.
    if (engine::Input::AnyKeyDown()) {
        if (!CheatCode.empty()) {
            const auto index = static_cast<std::size_t>(_keyboardCheatCodeIndex);
            const std::optional<engine::KeyCode> key =
                index < CheatCode.size() ? KeyOfCharacter(CheatCode[index]) : std::nullopt;
            // A character that names no key can't be matched, so the index falls back to 0 there
            // and such a code never completes.
            Advance(key && engine::Input::GetKeyDown(*key), _keyboardCheatCodeIndex);
        }
        if (!ControllerCheatCode.empty()) {
            const auto index = static_cast<std::size_t>(_controllerCheatCodeIndex);
            Advance(
                index < ControllerCheatCode.size() && engine::Input::GetKeyDown(ControllerCheatCode[index]),
                _controllerCheatCodeIndex);
        }
    }
    // An empty code completes nothing: without a code set in the scene the mode stays off.
    const bool keyboardDone =
        !CheatCode.empty() && static_cast<std::size_t>(_keyboardCheatCodeIndex) == CheatCode.size();
    const bool controllerDone =
        !ControllerCheatCode.empty() &&
        static_cast<std::size_t>(_controllerCheatCodeIndex) == ControllerCheatCode.size();
    // The flag is read in the next Update, so the key that ends a code doesn't also act as a
    // toggle or speed key in this frame.
    if (keyboardDone || controllerDone) {
        IsTestModeActive = true;
    }
}

void DeveloperOptionsManager::RunTestMode() {
    if (engine::Input::GetKeyDown(ToggleKey)) {
        if (engine::Canvas* canvas = OptionsCanvas.Get()) {
            engine::GameObject* object = canvas->GetGameObject();
            object->SetActive(!object->ActiveSelf());
        }
    }
    // The three groups run in the order normal, pause, fast, and the last one hit wins: F1 and F3
    // in the same frame leave the fast scale.
    for (const engine::KeyCode key : NormalSpeedKeys) {
        if (engine::Input::GetKeyDown(key)) {
            SetNormalSpeed();
        }
    }
    for (const engine::KeyCode key : PauseKeys) {
        if (engine::Input::GetKeyDown(key)) {
            SetPause();
        }
    }
    for (const engine::KeyCode key : SuperSpeedKeys) {
        if (engine::Input::GetKeyDown(key)) {
            SetSuperSpeed();
        }
    }
    const std::size_t range = FrameRange > 0 ? static_cast<std::size_t>(FrameRange) : 0;
    // A changed FrameRange starts the average over, which also keeps the index inside the new
    // buffer.
    if (_fpsBuffer.size() != range) {
        _fpsBuffer.assign(range, 0);
        _fpsBufferIndex = 0;
    }
    if (engine::Input::GetKeyDown(ToggleVersionCanvasKey)) {
        if (engine::Canvas* canvas = VersionCanvas.Get()) {
            canvas->SetEnabled(!canvas->IsEnabled());
        }
    }
    // The ring holds one rate per frame and the sum is divided by the full range, so the average
    // climbs from zero after a restart: at 0.02 seconds a frame each entry is 50, and after 30 of
    // 60 frames the result is 1500 / 60 = 25.
    if (range > 0) {
        const double delta = engine::Time::UnscaledDeltaTime();
        _fpsBuffer[static_cast<std::size_t>(_fpsBufferIndex)] =
            delta > 0.0 ? static_cast<std::int32_t>(1.0 / delta) : 0;
        _fpsBufferIndex = (_fpsBufferIndex + 1) % FrameRange;
        std::int64_t sum = 0;
        for (const std::int32_t entry : _fpsBuffer) {
            sum += entry;
        }
        _fps = static_cast<std::int32_t>(sum / FrameRange);
    } else {
        _fps = 0;
    }
    if (engine::Text* text = FPSText.Get()) {
        text->SetText(engine::FormatFixed(_fps, 2));
    }
    // Normal and fast speed are held against other changes; a pause is set once and left to others.
    if (_targetTimeScale >= 1.0f && engine::Time::TimeScale() != _targetTimeScale) {
        engine::Time::SetTimeScale(_targetTimeScale);
    }
}

// The recorded scale is held only from 1 upwards, so a SuperTimeScale of 0.5 would be set once,
// like a pause.
void DeveloperOptionsManager::SetTimeScale(float timeScale) {
    _targetTimeScale = timeScale;
    engine::Time::SetTimeScale(timeScale);
}

void DeveloperOptionsManager::SetNormalSpeed() {
    SetTimeScale(1.0f);
}

void DeveloperOptionsManager::SetPause() {
    SetTimeScale(0.0f);
}

void DeveloperOptionsManager::SetSuperSpeed() {
    SetTimeScale(SuperTimeScale);
}

void DeveloperOptionsManager::ToggleDialogueSkipping() {
    FrameworkCopyAccess::ToggleGlobalBoolean(kDialogueSkippingEpisode, GlobalVariableID);
}

void DeveloperOptionsManager::ShowDeveloperOptionSaveManager() {
    if (DeveloperOptionSaveRuntimeManager* manager = DeveloperOptionSaveRuntimeManager::Instance()) {
        manager->Show();
    }
}
