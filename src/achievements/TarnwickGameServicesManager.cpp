#include "achievements/TarnwickGameServicesManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/MobileGameServices.h"

TarnwickGameServicesManager& TarnwickGameServicesManager::Instance() {
    if (TarnwickGameServicesManager* existing = _instance.Get()) {
        return *existing;
    }
    TarnwickGameServicesManager* manager = engine::Object::FindObjectOfType<TarnwickGameServicesManager>();
    if (manager == nullptr) {
        manager = engine::GameObject::Create(std::string(ForcedObjectName))
                      ->AddComponent<TarnwickGameServicesManager>();
    }
    _instance = manager;
    return *manager;
}

void TarnwickGameServicesManager::Awake() {
    _succeededListener = services::MobileGameServices::LoginSucceeded().AddListener(
        [this] { OnUserLoginSucceededEvent.Invoke(); });
    _failedListener =
        services::MobileGameServices::LoginFailed().AddListener([this] { OnUserLoginFailedEvent.Invoke(); });
}

void TarnwickGameServicesManager::OnDestroy() {
    services::MobileGameServices::LoginSucceeded().RemoveListener(_succeededListener);
    services::MobileGameServices::LoginFailed().RemoveListener(_failedListener);
}

void TarnwickGameServicesManager::SignIn() {
    engine::Log::Error("TNW GS SignIn");
    if (!services::MobileGameServices::IsInitialized()) {
        services::MobileGameServices::Initialize();
        return;
    }
    engine::Log::Error("TNW GS SignIn - IsInitialized");
    OnUserLoginSucceededEvent.Invoke();
}
