#include "input/CrossPlatformInputManager.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "framework_integration/CrossEpisodeFrameworkUtility.h"
#include "input/InputModeManager.h"

CrossPlatformInputManager& CrossPlatformInputManager::Instance() {
    if (CrossPlatformInputManager* existing = _instance.Get()) {
        return *existing;
    }
    CrossPlatformInputManager* layer = engine::Object::FindObjectOfType<CrossPlatformInputManager>();
    if (layer == nullptr) {
        if (auto layerTemplate = engine::Resources::Load<engine::Template>(TemplatePath)) {
            if (engine::GameObject* made = layerTemplate->Instantiate()) {
                layer = made->GetComponentInChildren<CrossPlatformInputManager>(true);
            }
        }
    }
    if (layer == nullptr) {
        engine::GameObject* object = engine::GameObject::Create(std::string(TemplatePath));
        layer = object->AddComponent<CrossPlatformInputManager>();
        object->AddComponent<InputModeManager>();
    }
    engine::Object::KeepAcrossLoads(layer);
    _instance = layer;
    return *layer;
}

void CrossPlatformInputManager::RefreshActiveGamepadsForProfile(const UserProfileData&,
                                                                std::function<void()>) {}

void CrossPlatformInputManager::LateUpdate() {
    TimeSinceLastAction += static_cast<float>(engine::Time::DeltaTime());
}

void CrossPlatformInputManager::OnEnable() {
    AttachInputDelegates();
    _activeSceneListener = engine::SceneManager::ActiveSceneChanged().AddListener(
        [self = engine::Ref<CrossPlatformInputManager>(this)](engine::Scene&, engine::Scene&) {
            if (CrossPlatformInputManager* layer = self.Get();
                layer != nullptr && layer->IsActiveAndEnabled()) {
                layer->AttachInputDelegates();
            }
        });
}

void CrossPlatformInputManager::OnDisable() {
    engine::SceneManager::ActiveSceneChanged().RemoveListener(_activeSceneListener);
    DetachInputDelegates();
}

void CrossPlatformInputManager::AttachInputDelegates() {
    FrameworkPlayerInputBase* input = CrossEpisodeFrameworkUtility::GetPlayerInputBase();
    if (input != nullptr && input == _attachedInput.Get()) {
        return;
    }
    DetachInputDelegates();
    if (input == nullptr) {
        return;
    }
    _attachedInput = input;
    // Without a virtual cursor yet, the pointer is the cursor and named actions are the engine's keys.
    _mousePositionHandle = input->InputMousePositionDelegate.Add([this](bool) {
        _simulatedMousePosition = engine::Input::MousePosition();
        return _simulatedMousePosition;
    });
    _buttonDownHandle = input->InputGetButtonDownDelegate.Add([](const std::string& buttonName) {
        const auto key = engine::KeyCodeFromName(buttonName);
        return key.has_value() && engine::Input::GetKeyDown(*key);
    });
    _mouseButtonDownHandle = input->InputGetMouseButtonDownDelegate.Add(
        [](int button) { return engine::Input::GetMouseButtonDown(button); });
    _mouseButtonHandle = input->InputGetMouseButtonDelegate.Add(
        [](int button) { return engine::Input::GetMouseButton(button); });
}

void CrossPlatformInputManager::DetachInputDelegates() {
    if (FrameworkPlayerInputBase* input = _attachedInput.Get()) {
        input->InputMousePositionDelegate.Remove(_mousePositionHandle);
        input->InputGetButtonDownDelegate.Remove(_buttonDownHandle);
        input->InputGetMouseButtonDownDelegate.Remove(_mouseButtonDownHandle);
        input->InputGetMouseButtonDelegate.Remove(_mouseButtonHandle);
    }
    _attachedInput.Reset();
}
