/*
 * Registers a listener on the runtime's ready event, asks the runtime to start waiting for the
 * scene, and clears ShouldKeepWaiting when the event arrives. The listener is dropped on the
 * event, on a restart and on destruction.
 */
#include "bundles/AssetBundlesReadyWait.h"

#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSettingsDataManager.h"
#include "engine/Log.h"

namespace {

bool LogReadyEvents() {
    const ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    return settings != nullptr && settings->LogABReadyEvents;
}

}  // namespace

AssetBundlesReadyWait::AssetBundlesReadyWait(const std::string& sceneName, int sceneNumber) {
    if (LogReadyEvents()) {
        engine::Log::Warning("AB AssetBundlesReadyWait 1 with sceneInfo " + sceneName + " " +
                             std::to_string(sceneNumber));
    }
    StartWaitingForReady(sceneName, sceneNumber);
}

AssetBundlesReadyWait::~AssetBundlesReadyWait() {
    StopListening();
}

void AssetBundlesReadyWait::StartWaitingForReady(const std::string& sceneName, int sceneNumber) {
    ShouldKeepWaiting = true;
    // Drops the registration of an earlier start, so a restarted wait is not called twice.
    StopListening();
    ABRuntimeManager* runtime = ABRuntimeManager::Instance();
    // Registered before the wait starts, and after the flag is set, so an event raised during that
    // start is neither missed nor overwritten.
    listener_ = runtime->OnAssetBundlesReady.AddListener([this] { OnAssetBundlesReadyListener(); });
    runtime->StartWaitingForSceneReady(sceneName, sceneNumber);
}

void AssetBundlesReadyWait::OnAssetBundlesReadyListener() {
    if (LogReadyEvents()) {
        engine::Log::Warning("AB OnAssetBundlesReadyListener Invoked!");
    }
    ShouldKeepWaiting = false;
    StopListening();
}

void AssetBundlesReadyWait::StopListening() {
    // A wait that goes away before the gate opens must not be called back by it.
    if (listener_ != 0 && ABRuntimeManager::HasInstance()) {
        ABRuntimeManager::Instance()->OnAssetBundlesReady.RemoveListener(listener_);
    }
    // Zero means no registration, which makes a repeated call, such as the destructor's after the
    // event, harmless.
    listener_ = 0;
}
