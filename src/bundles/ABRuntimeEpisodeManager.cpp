/*
 * Swaps the loaded bundles when the episode changes, then lets a scene load. SetNewEpisodeID
 * shifts the current ID into LastEpisodeID, and the routines compare the two: when they differ,
 * the last episode's bundles are unloaded first and those required by the current one are opened
 * next. LoadSceneForCurrentEpisode does this and loads the scene, while PrepareForLoad sets the ID
 * itself and stops short of the scene.
 */
#include "bundles/ABRuntimeEpisodeManager.h"

#include "bundles/ABRequiredBundleDataManager.h"
#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/ABRuntimeManager.h"
#include "bundles/ABSceneDataManager.h"
#include "bundles/ABSceneRuntimeManager.h"
#include "bundles/ABSettingsDataManager.h"
#include "bundles/BundleManagerLifecycle.h"
#include "engine/Log.h"
#include "engine/Waits.h"

namespace {

engine::Ref<ABRuntimeEpisodeManager>& Stored() {
    static engine::Ref<ABRuntimeEpisodeManager> stored;
    return stored;
}

}  // namespace

ABRuntimeEpisodeManager* ABRuntimeEpisodeManager::Instance() {
    if (!Stored()) {
        Stored() =
            BundleManagerLifecycle::FindOrCreate<ABRuntimeEpisodeManager>("ABRuntimeEpisodeManager_FORCED");
    }
    return Stored().Get();
}

void ABRuntimeEpisodeManager::Awake() {
    if (!Stored()) {
        Stored() = this;
    }
    BundleManagerLifecycle::KeepInstance(*this, Stored().Get(), {});
}

// From the starting values 0 and -1, a call with 2 leaves current 2 and last 0, so the next load
// swaps bundles; a second call with 2 makes both 2 and the swap is skipped.
void ABRuntimeEpisodeManager::SetNewEpisodeID(std::int32_t newEpisodeID) {
    LastEpisodeID = CurrentEpisodeID;
    CurrentEpisodeID = newEpisodeID;
}

void ABRuntimeEpisodeManager::LoadSceneForCurrentEpisode(const std::string& sceneName) {
    StartRoutine(LoadSceneForCurrentEpisodeCRT(sceneName));
}

// Takes the name by value because the routine may outlive the caller's string across its waits.
engine::Routine ABRuntimeEpisodeManager::LoadSceneForCurrentEpisodeCRT(std::string sceneName) {
    if (CurrentEpisodeID != LastEpisodeID) {
        // Unloading has to come first: a bundle that holds a scene of the last episode and is also
        // required by the current one is closed and then reopened, whereas the reverse order would
        // leave it closed.
        co_await UnloadOtherEpisodeAssetBundlesCRT();
        co_await LoadRequiredAssetBundlesCRT();
    }
    ABSceneRuntimeManager::Instance()->LoadScene(sceneName, engine::LoadSceneMode::Single);
    co_await engine::NextFrame{};
}

engine::Routine ABRuntimeEpisodeManager::PrepareForLoad(std::int32_t episodeID) {
    SetNewEpisodeID(episodeID);
    if (CurrentEpisodeID != LastEpisodeID) {
        co_await UnloadOtherEpisodeAssetBundlesCRT();
        co_await LoadRequiredAssetBundlesCRT();
    }
    co_await engine::NextFrame{};
}

engine::Routine ABRuntimeEpisodeManager::UnloadOtherEpisodeAssetBundlesCRT() {
    if (CurrentEpisodeID != LastEpisodeID) {
        ABRuntimeManager* runtime = ABRuntimeManager::Instance();
        ABSceneDataManager* scenes = ABSceneDataManager::Instance();
        ABRequiredBundleDataManager* required = ABRequiredBundleDataManager::Instance();
        bool changed = false;
        // The names are a copy, so unloading a bundle inside the loop does not disturb the
        // iteration.
        for (const std::string& name : runtime->GetAllLoadedAssetBundleNames()) {
            bool lastEpisodeScene = false;
            if (scenes != nullptr) {
                for (const ABSceneData& record : scenes->GetSceneDataForAssetBundleName(name)) {
                    lastEpisodeScene = lastEpisodeScene || record.EpisodeID == LastEpisodeID;
                }
            }
            const ABRequiredBundleData* requirement =
                lastEpisodeScene || required == nullptr ? nullptr : required->GetDataForAssetBundleName(name);
            if (lastEpisodeScene || (requirement != nullptr && requirement->EpisodeID == LastEpisodeID)) {
                // Cleanup is turned off per bundle here and run once after the loop.
                runtime->UnloadAssetBundle(name, true, false);
                changed = true;
            } else if (requirement != nullptr) {
                // A required bundle of another episode stays loaded, yet it still triggers the
                // cleanup.
                changed = true;
            }
        }
        if (changed) {
            ABResourcesRuntimeManager::UnloadUnusedAssets();
        }
    }
    co_await engine::NextFrame{};
    const ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    if (settings != nullptr && settings->LogABReadyEvents) {
        engine::Log::Warning("AB LOG UnloadOtherEpisodeAssetBundlesCRT Done");
    }
}

engine::Routine ABRuntimeEpisodeManager::LoadRequiredAssetBundlesCRT() {
    if (ABRequiredBundleDataManager* required = ABRequiredBundleDataManager::Instance()) {
        ABRuntimeManager* runtime = ABRuntimeManager::Instance();
        for (const ABRequiredBundleData& record : required->AllRequiredBundleDataList) {
            if (record.EpisodeID == CurrentEpisodeID) {
                // A bundle that is loaded already stays as it is and only logs a warning, so a
                // repeated run does not open it twice.
                runtime->LoadAssetBundleFromFile(
                    record.AssetBundleName, ABRuntimeManager::BundleNameToBundlePath(record.AssetBundleName));
            }
        }
    }
    co_await engine::NextFrame{};
}
