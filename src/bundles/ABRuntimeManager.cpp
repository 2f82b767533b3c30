/*
 * Keeps the registry of open bundles, the scenes they contain and the assets fetched from them.
 * The synchronous, polled and download loads end in RegisterLoadedBundle on success, which records
 * the bundle and its scenes; LoadGetAsset then reads from a registered bundle and caches the
 * result, and UnloadAssetBundle takes the bundle, its scenes and its cached assets out again. The
 * four maps have to change together for lookups to agree. Setting the instance builds the asset
 * table's index and creates the platform loader. A separate gate, StartWaitingForSceneReady,
 * raises OnAssetBundlesReady.
 */
#include "bundles/ABRuntimeManager.h"

#include <filesystem>

#include "bundles/ABAssetDataManager.h"
#include "bundles/ABLoaderAbstract.h"
#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/ABSettingsDataManager.h"
#include "bundles/BundleManagerLifecycle.h"
#include "bundles/BundleText.h"
#include "engine/Application.h"
#include "engine/ContentBundleRequest.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/Waits.h"

namespace {

engine::Ref<ABRuntimeManager>& Stored() {
    static engine::Ref<ABRuntimeManager> stored;
    return stored;
}

}  // namespace

ABRuntimeManager* ABRuntimeManager::Instance() {
    if (!Stored()) {
        SetInstance(BundleManagerLifecycle::FindOrCreate<ABRuntimeManager>("ABRuntimeManager"));
    }
    return Stored().Get();
}

// Unlike Instance, this never creates a manager, so it suits code that only wants to know whether
// one is there.
bool ABRuntimeManager::HasInstance() {
    return static_cast<bool>(Stored());
}

void ABRuntimeManager::SetInstance(ABRuntimeManager* runtime) {
    // Instance can arrive here with a manager that Awake has already set, and this early return
    // keeps the second call from rebuilding the index and making a second loader.
    if (Stored().Get() == runtime) {
        return;
    }
    // Stored before the setup below, so a call to Instance made during that setup finds this
    // manager instead of starting another search.
    Stored() = runtime;
    if (runtime == nullptr) {
        return;
    }
    if (ABAssetDataManager* assets = ABAssetDataManager::Instance()) {
        assets->RebuildRuntimeCollections();
    }
    runtime->MakeLoader();
}

void ABRuntimeManager::MakeLoader() {
    ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    const std::shared_ptr<engine::Template> loaderTemplate =
        settings != nullptr ? settings->GetLoaderTemplateForCurrentPlatform() : nullptr;
    // No settings or no template for the platform leaves the manager without a loader; the loads
    // in this class open bundles directly and do not go through it.
    if (!loaderTemplate) {
        return;
    }
    engine::GameObject* copy = loaderTemplate->Instantiate(GetGameObject());
    // The component is looked up by its abstract base, so the template alone decides which loader
    // class runs.
    ABLoaderInstance = copy != nullptr ? copy->GetComponentInChildren<ABLoaderAbstract>(true) : nullptr;
    if (ABLoaderAbstract* loader = ABLoaderInstance.Get()) {
        loader->Setup();
    }
}

void ABRuntimeManager::Awake() {
    if (!Stored()) {
        SetInstance(this);
    }
    BundleManagerLifecycle::KeepInstance(*this, Stored().Get(),
                                         " AB WARNING - Destroying Duplicate ABRuntimeManager");
}

void ABRuntimeManager::OnDestroy() {
    BundleManagerLifecycle::ReportDestroyed("ABRuntimeManager");
}

// Accepts relative names without a parent step: "ui/menu" passes, while an empty name, "/ui/menu"
// and "ui/../menu" are refused, the last even though it would stay inside. The check works on the
// text only and does not touch the disk.
bool ABRuntimeManager::IsBundleNameInsideStreamingAssets(const std::string& bundleName) {
    const std::filesystem::path name(bundleName);
    // has_root_path also catches a name that is rooted without being absolute, such as "C:menu" on
    // Windows. Joining a rooted name to the folder could replace the folder part of the path.
    if (bundleName.empty() || name.is_absolute() || name.has_root_path()) {
        return false;
    }
    for (const std::filesystem::path& part : name) {
        // Compared part by part, so a name like "menu..old" passes while a real parent step does
        // not.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::string ABRuntimeManager::BundleNameToStreamingAssetsPath(const std::string& bundleName) {
    // A refused name gives an empty path, which callers have to expect.
    if (!IsBundleNameInsideStreamingAssets(bundleName)) {
        return {};
    }
    return (std::filesystem::path(engine::Application::StreamingAssetsPath()) / bundleName).string();
}

std::string ABRuntimeManager::BundleNameToBundlePath(const std::string& bundleName) {
    return BundleNameToStreamingAssetsPath(bundleName);
}

// Opens a bundle within the call and registers it on success. An already loaded name only logs a
// warning, while a refused name or a failed open also goes to OnAssetBundleOpenFailed.
void ABRuntimeManager::LoadAssetBundleFromFile(const std::string& bundleName, const std::string& bundlePath) {
    if (LoadedAssetBundleNameToAssetBundleDict.count(bundleName) != 0) {
        engine::Log::Warning(" AB - WARNING - Already loaded asset bundle " + BundleText::Quoted(bundleName) +
                             " " + BundleText::Quoted(bundlePath));
        return;
    }
    // Bundle names come from content data; one that points outside the streaming-assets folder is refused
    // rather than opened wherever it leads.
    if (!IsBundleNameInsideStreamingAssets(bundleName)) {
        engine::Log::Error(" AB ERROR - Refused asset bundle name " + BundleText::Quoted(bundleName) +
                           ": a bundle name must stay inside the streaming-assets folder");
        ReportOpenFailed(bundleName, bundlePath, "the name leads outside the streaming-assets folder");
        return;
    }
    const base::Result<engine::ContentBundle*> bundle = engine::ContentBundle::LoadFromFile(bundlePath);
    if (!bundle) {
        engine::Log::Error("Failed to load AssetBundle " + BundleText::Quoted(bundlePath));
        ReportOpenFailed(bundleName, bundlePath, bundle.Message());
        return;
    }
    RegisterLoadedBundle(bundleName, bundlePath, *bundle);
}

void ABRuntimeManager::ReportOpenFailed(const std::string& bundleName, const std::string& bundlePath,
                                        const std::string& reason) {
    if (OnAssetBundleOpenFailed) {
        OnAssetBundleOpenFailed(bundleName, bundlePath, reason);
    }
}

// Needs a non-null bundle, since its scene paths are read straight away.
void ABRuntimeManager::RegisterLoadedBundle(const std::string& bundleName, const std::string& bundlePath,
                                            engine::ContentBundle* bundle) {
    // Registered before the scene check, so a bundle without scenes still counts as loaded and can
    // serve assets.
    LoadedAssetBundleNameToAssetBundleDict[bundleName] = bundle;
    engine::Log::Info(" AB LOG - Loaded asset bundle " + BundleText::Quoted(bundleName) + " from " +
                      BundleText::Quoted(bundlePath));
    const std::vector<std::string>& scenePaths = bundle->GetAllScenePaths();
    if (scenePaths.empty()) {
        engine::Log::Error("AB LOG Post Load Scenes - No scenes in the AssetBundle " +
                           BundleText::Quoted(bundle->Name()));
        return;
    }
    for (const std::string& scenePath : scenePaths) {
        const std::string key = engine::ContentBundle::SceneNameOf(scenePath);
        // Scenes are keyed by what SceneNameOf returns, so two paths that give the same name
        // collide; the first registration stays and the later scene is skipped.
        if (LoadedSceneNameToSceneRuntimeABDataDict.count(key) != 0) {
            engine::Log::Error("AB ERROR LoadedScenesDict already contains scene path " +
                               BundleText::Quoted(scenePath));
            continue;
        }
        LoadedSceneNameToSceneRuntimeABDataDict[key] =
            SceneRuntimeAssetBundleData{key, scenePath, bundlePath};
        engine::Log::Info(" AB LOG Loaded scene from asset bundle " + BundleText::Quoted(scenePath));
    }
}

bool ABRuntimeManager::HasLoadedAssetBundle(const std::string& assetBundleName) const {
    return LoadedAssetBundleNameToAssetBundleDict.count(assetBundleName) != 0;
}

bool ABRuntimeManager::HasLoadedSceneName(const std::string& sceneName) const {
    return LoadedSceneNameToSceneRuntimeABDataDict.count(sceneName) != 0;
}

// Returns a copy, so the caller's data stays valid after the bundle is unloaded.
std::optional<SceneRuntimeAssetBundleData> ABRuntimeManager::GetSceneData(
    const std::string& sceneName) const {
    const auto it = LoadedSceneNameToSceneRuntimeABDataDict.find(sceneName);
    if (it == LoadedSceneNameToSceneRuntimeABDataDict.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::vector<std::string> ABRuntimeManager::GetAllLoadedAssetBundleNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bundle] : LoadedAssetBundleNameToAssetBundleDict) {
        names.push_back(name);
    }
    return names;
}

// Looks in the cache, then in the registered bundle, and caches what it fetched. It does not open
// a bundle: one that is not loaded gives null and an error.
std::shared_ptr<engine::Asset> ABRuntimeManager::LoadGetAsset(const std::string& assetName,
                                                              const std::string& assetBundleName,
                                                              const Fetch& fetch) {
    // The cache is keyed by asset name alone, so a hit returns before the bundle name is looked
    // at.
    if (const auto cached = LoadedAssetNameToAssetDict.find(assetName);
        cached != LoadedAssetNameToAssetDict.end()) {
        return cached->second;
    }
    const auto loaded = LoadedAssetBundleNameToAssetBundleDict.find(assetBundleName);
    engine::ContentBundle* bundle =
        loaded != LoadedAssetBundleNameToAssetBundleDict.end() ? loaded->second.Get() : nullptr;
    if (bundle == nullptr) {
        engine::Log::Error("AB ERROR - ABRuntimeManager.LoadGetAsset - No loaded asset bundle " +
                           BundleText::Quoted(assetBundleName) + ", returning null");
        return nullptr;
    }
    std::shared_ptr<engine::Asset> asset = fetch(*bundle, assetName);
    // A miss is not cached, so a later request asks the bundle again.
    if (!asset) {
        engine::Log::Error("AB ERROR - ABRuntimeManager.LoadGetAsset - No asset \"" + assetName +
                           " in asset bundle " + BundleText::Quoted(assetBundleName) + ", returning null");
        return nullptr;
    }
    LoadedAssetNameToAssetDict[assetName] = asset;
    // This list is how UnloadAssetBundle finds the cache entries to drop. After "icon" and "logo"
    // are fetched from one bundle, its list holds both names, and unloading erases both from the
    // cache.
    LoadedAssetBundleNameToAssetNameListDict[assetBundleName].push_back(assetName);
    return asset;
}

// The engine's bundle releases what it read on every unload: assets are shared, so whoever still holds one
// keeps it, and nothing is left for the destroy flag to destroy.
void ABRuntimeManager::UnloadAssetBundle(const std::string& assetBundleName, bool,
                                         bool unloadUnusedViaResources) {
    const auto loaded = LoadedAssetBundleNameToAssetBundleDict.find(assetBundleName);
    if (loaded == LoadedAssetBundleNameToAssetBundleDict.end()) {
        engine::Log::Error(" AB ERROR - No asset bundle with name " + BundleText::Quoted(assetBundleName) +
                           " to unload");
        return;
    }
    const auto names = LoadedAssetBundleNameToAssetNameListDict.find(assetBundleName);
    if (names == LoadedAssetBundleNameToAssetNameListDict.end()) {
        engine::Log::Info(" AB LOG - PreUnloadAssetBundleUnloadAssets - asset bundle name " +
                          BundleText::Quoted(assetBundleName) +
                          " was not in LoadedAssetBundleToAssetNameDict");
    } else {
        for (const std::string& name : names->second) {
            // Dropping the cache's share lets an asset go once no one else holds it.
            LoadedAssetNameToAssetDict.erase(name);
        }
        LoadedAssetBundleNameToAssetNameListDict.erase(names);
    }
    if (engine::ContentBundle* bundle = loaded->second.Get()) {
        // Has to run before Unload, because the scene names are read from the bundle itself.
        DropSceneRegistrations(*bundle);
        bundle->Unload();
    } else {
        engine::Log::Error("Bundlewith name " + BundleText::Quoted(assetBundleName) +
                           " was null in LoadedAssetBundlesDict");
    }
    // Erased even when the handle was null, so the name can be loaded again.
    LoadedAssetBundleNameToAssetBundleDict.erase(assetBundleName);
    if (unloadUnusedViaResources) {
        ABResourcesRuntimeManager::UnloadUnusedAssets();
    }
    engine::Log::Info(" AB LOG - Unloaded asset bundle objects " + BundleText::Quoted(assetBundleName));
}

// Undoes the scene part of RegisterLoadedBundle by deriving the same keys from the same paths. The
// erase call returns the number of entries removed, so 0 means the name was not registered.
void ABRuntimeManager::DropSceneRegistrations(engine::ContentBundle& bundle) {
    const std::vector<std::string>& scenePaths = bundle.GetAllScenePaths();
    if (scenePaths.empty()) {
        engine::Log::Info(" AB LOG - PreUnloadAssetBundleUnloadSceneAssets - No scenes in the AssetBundle " +
                          BundleText::Quoted(bundle.Name()));
        return;
    }
    for (const std::string& scenePath : scenePaths) {
        const std::string key = engine::ContentBundle::SceneNameOf(scenePath);
        if (LoadedSceneNameToSceneRuntimeABDataDict.erase(key) != 0) {
            engine::Log::Info(" AB LOG - PreUnloadAssetBundleUnloadSceneAssets - Unloaded scene " +
                              BundleText::Quoted(key) + " from asset bundle " +
                              BundleText::Quoted(scenePath));
        } else {
            engine::Log::Info(" AB LOG - PreUnloadAssetBundleUnloadSceneAssets - Scene name " +
                              BundleText::Quoted(key) + " was not in the LoadedScenesDict");
        }
    }
}

void ABRuntimeManager::UnloadUnusedAssets() {
    ABResourcesRuntimeManager::UnloadUnusedAssets();
}

void ABRuntimeManager::LogLoadedDictionaryContent() const {
    std::string text = " AB LOG - Loaded Dictionary Content (hint: look at the entire log message)\n";
    // A generic lambda, as the four maps hold different value types; it relies only on their size
    // and string keys.
    auto section = [&text](const char* title, const auto& map) {
        text += title;
        text += "\nCount = " + std::to_string(map.size()) + "\n";
        for (const auto& entry : map) {
            text += "- " + entry.first + "\n";
        }
    };
    section("Loaded Asset Bundle Name - Asset Bundle", LoadedAssetBundleNameToAssetBundleDict);
    section("Loaded Scene Name - Scene Runtime AB Data Dict", LoadedSceneNameToSceneRuntimeABDataDict);
    section("Loaded Asset Bundle name - Asset Name List Dict", LoadedAssetBundleNameToAssetNameListDict);
    section("Loaded Asset Name - Asset Object Dict", LoadedAssetNameToAssetDict);
    text += "-----------------------------------";
    engine::Log::Info(text);
}

// Runs the callback before returning when the bundle is loaded already, so callers must be ready
// for it inside this call. Otherwise the callback runs at the end of the routine.
void ABRuntimeManager::LoadAssetBundleAsyncFromFile(const std::string& bundleName,
                                                    const std::string& bundlePath,
                                                    LoadedCallback onLoadedCallback) {
    const auto loaded = LoadedAssetBundleNameToAssetBundleDict.find(bundleName);
    if (loaded != LoadedAssetBundleNameToAssetBundleDict.end()) {
        if (onLoadedCallback) {
            onLoadedCallback(bundleName, bundlePath, loaded->second.Get());
        }
        return;
    }
    StartRoutine(AsyncFromFileRoutine(bundleName, bundlePath, std::move(onLoadedCallback)));
}

// The strings and the callback are taken by value so that they live in the coroutine frame across
// the waits; references could dangle after the first one.
engine::Routine ABRuntimeManager::AsyncFromFileRoutine(std::string bundleName, std::string bundlePath,
                                                       LoadedCallback callback) {
    // A refused name makes no request, so the wait is skipped and the failure takes the same path
    // as a failed read: an error in the log and a null bundle for the callback.
    const std::shared_ptr<engine::ContentBundleRequest> request =
        IsBundleNameInsideStreamingAssets(bundleName) ? engine::ContentBundleRequest::FromFile(bundlePath)
                                                      : nullptr;
    while (request && !request->IsDone()) {
        co_await engine::NextFrame{};
    }
    engine::ContentBundle* bundle = request ? request->Bundle() : nullptr;
    if (bundle == nullptr) {
        engine::Log::Error("Failed to load AssetBundle " + BundleText::Quoted(bundlePath) + " with error" +
                           BundleText::Quoted("Unknown error - ContentBundleRequest"));
    } else {
        RegisterLoadedBundle(bundleName, bundlePath, bundle);
    }
    // Called after registration, so the callback can already look up the bundle and its scenes.
    if (callback) {
        callback(bundleName, bundlePath, bundle);
    }
}

// Sends the local file through the download path, which takes the expected hash that
// LoadAssetBundleAsyncFromFile has no parameter for.
void ABRuntimeManager::LoadAssetBundleAsyncFromStreamingAssets(const std::string& bundleName,
                                                               const std::string& expectedSha256,
                                                               LoadedCallback onLoadedCallback) {
    LoadAssetBundleAsyncDownloadHandler(bundleName, "file://" + BundleNameToBundlePath(bundleName),
                                        expectedSha256, std::move(onLoadedCallback));
}

void ABRuntimeManager::LoadAssetBundleAsyncDownloadHandler(const std::string& bundleName,
                                                           const std::string& bundlePath,
                                                           const std::string& expectedSha256,
                                                           LoadedCallback onLoadedCallback) {
    StartRoutine(DownloadRoutine(bundleName, bundlePath, expectedSha256, std::move(onLoadedCallback)));
}

engine::Routine ABRuntimeManager::DownloadRoutine(std::string bundleName, std::string bundlePath,
                                                  std::string expectedSha256, LoadedCallback callback) {
    const std::shared_ptr<engine::ContentBundleRequest> request =
        engine::ContentBundleRequest::Download(bundlePath, expectedSha256);
    engine::WaitForOperation downloaded{request};
    co_await downloaded;
    engine::ContentBundle* bundle = request->Bundle();
    // The request's own error text is reported first; the null check below supplies a message for
    // the case where no error was set.
    if (!request->Error().empty()) {
        engine::Log::Error("Failed to load AssetBundle " + BundleText::Quoted(bundlePath) + " with error" +
                           BundleText::Quoted(request->Error()));
    } else if (bundle == nullptr) {
        engine::Log::Error("Failed to load AssetBundle " + BundleText::Quoted(bundlePath) + " with error" +
                           BundleText::Quoted("AssetBundle is null for " + bundleName));
    } else {
        RegisterLoadedBundle(bundleName, bundlePath, bundle);
    }
    if (callback) {
        callback(bundleName, bundlePath, bundle);
    }
}

// The scene is named for the callers' sake; the gate opens for all bundles at once.
void ABRuntimeManager::StartWaitingForSceneReady(const std::string&, int) {
    // One gate at a time: a call during a wait is refused with an error.
    if (isRunningStartWaitingForSceneReadyCRT) {
        engine::Log::Error("ABRuntimeManager error - already running StartWaitingForSceneReadyCRT!");
        return;
    }
    // Set before the routine starts, because without the prevention setting the routine has no
    // wait and may finish at once; setting it afterwards could leave it stuck at true.
    isRunningStartWaitingForSceneReadyCRT = true;
    StartRoutine(StartWaitingForSceneReadyCRT());
}

engine::Routine ABRuntimeManager::StartWaitingForSceneReadyCRT() {
    const ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    const bool prevention = settings != nullptr && settings->UseABSceneLoadPrevention;
    if (!prevention) {
        if (settings != nullptr && settings->LogABReadyEvents) {
            engine::Log::Error("AB In StartWaitingForSceneReadyCRT, will continue by itself!");
        }
    } else {
        engine::Log::Error("AB In StartWaitingForSceneReadyCRT, press P to continue!");
        while (!engine::Input::GetKeyDown(engine::KeyCode::P)) {
            co_await engine::NextFrame{};
        }
    }
    // Listeners run while the flag is still set, so one that starts a new wait directly from here
    // is refused.
    OnAssetBundlesReady.Invoke();
    isRunningStartWaitingForSceneReadyCRT = false;
}
