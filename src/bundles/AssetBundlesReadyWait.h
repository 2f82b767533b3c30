/*
 * Declares a wait that starts in its constructor and lasts until the ready event clears its flag.
 */
#pragma once

#include <string>

#include "engine/EventList.h"
#include "engine/WaitObject.h"

// Holds a framework scene change until the bundle runtime reports its bundles ready.
class AssetBundlesReadyWait : public engine::WaitObject {
public:
    AssetBundlesReadyWait(const std::string& sceneName, int sceneNumber);
    ~AssetBundlesReadyWait() override;
    // The registered callback captures this object's address, and a copy would share its listener
    // id and remove the original's registration when destroyed.
    AssetBundlesReadyWait(const AssetBundlesReadyWait&) = delete;
    AssetBundlesReadyWait& operator=(const AssetBundlesReadyWait&) = delete;

    void StartWaitingForReady(const std::string& sceneName, int sceneNumber);
    void OnAssetBundlesReadyListener();
    bool KeepWaiting() override { return ShouldKeepWaiting; }

    bool ShouldKeepWaiting = true;

private:
    void StopListening();

    engine::ListenerId listener_ = 0;
};
