#include "input/CrossPlatformInputManager.h"

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/Time.h"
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
