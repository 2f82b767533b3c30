#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bundles/LoadOrderedMap.h"
#include "bundles/SceneRuntimeAssetBundleData.h"
#include "engine/Asset.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/ContentBundle.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class ABLoaderAbstract;

// The single owner of loaded bundles: opens bundle files, registers their scenes, hands out their assets
// through a cache keyed by asset name, and unloads a bundle with everything registered for it.
class ABRuntimeManager : public engine::Component {
public:
    // (bundle name, bundle path, the bundle or nothing)
    using LoadedCallback =
        std::function<void(const std::string&, const std::string&, engine::ContentBundle*)>;
    // (bundle name, bundle path, why the bundle reader could not open it)
    using OpenFailedHook = std::function<void(const std::string&, const std::string&, const std::string&)>;

    // Told of every bundle that a load could not open. The game goes on without it; the headless runner
    // ends the run, as for any other missing or broken content.
    static inline engine::ClassState<OpenFailedHook> OnAssetBundleOpenFailed;

    static ABRuntimeManager* Instance();
    static bool HasInstance();

    // The streaming-assets folder joined with the name; empty for a name that is absolute or leads out of
    // that folder, which is never opened.
    static std::string BundleNameToStreamingAssetsPath(const std::string& bundleName);
    static std::string BundleNameToBundlePath(const std::string& bundleName);
    static bool IsBundleNameInsideStreamingAssets(const std::string& bundleName);

    void LoadAssetBundleFromFile(const std::string& bundleName, const std::string& bundlePath);
    bool HasLoadedAssetBundle(const std::string& assetBundleName) const;
    bool HasLoadedSceneName(const std::string& sceneName) const;
    std::optional<SceneRuntimeAssetBundleData> GetSceneData(const std::string& sceneName) const;
    std::vector<std::string> GetAllLoadedAssetBundleNames() const;

    template <class T>
    std::shared_ptr<T> LoadGetAsset(const std::string& assetName, const std::string& assetBundleName) {
        return std::dynamic_pointer_cast<T>(
            LoadGetAsset(assetName, assetBundleName, [](engine::ContentBundle& b, const std::string& name) {
                return std::static_pointer_cast<engine::Asset>(b.LoadAsset<T>(name));
            }));
    }

    void UnloadAssetBundle(const std::string& assetBundleName,
                           bool unloadAllLoadedObjectsAndDestroyReferences, bool unloadUnusedViaResources);
    void UnloadUnusedAssets();
    void LogLoadedDictionaryContent() const;

    void LoadAssetBundleAsyncFromFile(const std::string& bundleName, const std::string& bundlePath,
                                      LoadedCallback onLoadedCallback);
    // The fetches load a bundle only when its bytes match `expectedSha256`; with no checksum nothing is
    // loaded.
    void LoadAssetBundleAsyncFromStreamingAssets(const std::string& bundleName,
                                                 const std::string& expectedSha256,
                                                 LoadedCallback onLoadedCallback);
    void LoadAssetBundleAsyncDownloadHandler(const std::string& bundleName, const std::string& bundlePath,
                                             const std::string& expectedSha256,
                                             LoadedCallback onLoadedCallback);

    void StartWaitingForSceneReady(const std::string& sceneName, int sceneNumber);

    // In the order of loading: bundles unload in the order they were loaded.
    LoadOrderedMap<engine::Ref<engine::ContentBundle>> LoadedAssetBundleNameToAssetBundleDict;
    LoadOrderedMap<SceneRuntimeAssetBundleData> LoadedSceneNameToSceneRuntimeABDataDict;
    LoadOrderedMap<std::vector<std::string>> LoadedAssetBundleNameToAssetNameListDict;
    LoadOrderedMap<std::shared_ptr<engine::Asset>> LoadedAssetNameToAssetDict;
    engine::Ref<ABLoaderAbstract> ABLoaderInstance;
    engine::EventList<> OnAssetBundlesReady;
    bool isRunningStartWaitingForSceneReadyCRT = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Fetch = std::function<std::shared_ptr<engine::Asset>(engine::ContentBundle&, const std::string&)>;

    static void SetInstance(ABRuntimeManager* runtime);
    void MakeLoader();
    std::shared_ptr<engine::Asset> LoadGetAsset(const std::string& assetName,
                                                const std::string& assetBundleName, const Fetch& fetch);
    static void ReportOpenFailed(const std::string& bundleName, const std::string& bundlePath,
                                 const std::string& reason);
    void RegisterLoadedBundle(const std::string& bundleName, const std::string& bundlePath,
                              engine::ContentBundle* bundle);
    void DropSceneRegistrations(engine::ContentBundle& bundle);
    engine::Routine AsyncFromFileRoutine(std::string bundleName, std::string bundlePath,
                                         LoadedCallback callback);
    engine::Routine DownloadRoutine(std::string bundleName, std::string bundlePath,
                                    std::string expectedSha256, LoadedCallback callback);
    engine::Routine StartWaitingForSceneReadyCRT();
};
