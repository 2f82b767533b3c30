/*
 * Wraps the static mobile services in a component that is found or created on demand. Awake starts
 * the runtime if needed, and OnEnable and OnDisable bracket the subscription to the two login
 * notifications, which are passed on as this component's own events. SignInOutManager listens to
 * those events and polls IsInitialized.
 */
#include "achievements/TarnwickGameServicesManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/MobileGameServices.h"

using services::MobileGameServices;

TarnwickGameServicesManager& TarnwickGameServicesManager::Instance() {
    if (TarnwickGameServicesManager* existing = _instance.Get()) {
        return *existing;
    }
    TarnwickGameServicesManager* manager = engine::Object::FindObjectOfType<TarnwickGameServicesManager>();
    // With no manager in the scenes, one is created on a new object, so callers can rely on
    // getting a reference.
    if (manager == nullptr) {
        manager = engine::GameObject::Create(std::string(ForcedObjectName))
                      ->AddComponent<TarnwickGameServicesManager>();
    }
    _instance = manager;
    return *manager;
}

void TarnwickGameServicesManager::Awake() {
    engine::Log::Error("TNW GS Awake - TarnwickGameServicesManager created on " + GetGameObject()->GetName());
    // The runtime may already be running, so it is started only when it is not.
    if (!MobileGameServices::IsRuntimeInitialized()) {
        MobileGameServices::InitializeRuntime();
    }
    engine::Object::KeepAcrossLoads(GetGameObject());
}

void TarnwickGameServicesManager::OnEnable() {
    _succeededListener = MobileGameServices::LoginSucceeded().AddListener([this] { OnUserLoginSucceeded(); });
    _failedListener = MobileGameServices::LoginFailed().AddListener([this] { OnUserLoginFailed(); });
}

void TarnwickGameServicesManager::OnDisable() {
    MobileGameServices::LoginSucceeded().RemoveListener(_succeededListener);
    MobileGameServices::LoginFailed().RemoveListener(_failedListener);
    // The ids are zeroed once removed, so no stale id is kept until OnEnable stores new ones.
    _succeededListener = 0;
    _failedListener = 0;
}

void TarnwickGameServicesManager::OnUserLoginSucceeded() {
    engine::Log::Info("TNW GS User logged in successfully.");
    OnUserLoginSucceededEvent.Invoke();
}

void TarnwickGameServicesManager::OnUserLoginFailed() {
    engine::Log::Info("TNW GS User login failed.");
    OnUserLoginFailedEvent.Invoke();
}

void TarnwickGameServicesManager::SignIn() {
    engine::Log::Error("TNW GS SignIn");
    if (!MobileGameServices::IsInitialized()) {
        MobileGameServices::Initialize();
        return;
    }
    engine::Log::Error("TNW GS SignIn - IsInitialized");
    // No new login takes place here, so the services send no notification; raising the event
    // directly lets a waiting caller finish its request.
    OnUserLoginSucceededEvent.Invoke();
}

void TarnwickGameServicesManager::SignOut() {
    engine::Log::Error("TNW GS SignOut");
    MobileGameServices::SignOut();
}

bool TarnwickGameServicesManager::IsInitialized() const {
    return MobileGameServices::IsInitialized();
}
