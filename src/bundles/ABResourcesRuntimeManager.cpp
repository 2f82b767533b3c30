/*
 * Serves resource loads from asset bundles where the asset table lists the path, and from the
 * content's plain resources otherwise. The templated Load in the header passes two typed functions
 * to the private Load here, which picks the bundle entry, opens the bundle if needed and falls
 * back to the plain function whenever no asset comes out. The shared instance is set through
 * SetInstance, which brings up ABRuntimeManager first.
 */
#include "bundles/ABResourcesRuntimeManager.h"

#include "bundles/ABAssetDataManager.h"
#include "bundles/ABSettingsDataManager.h"
#include "bundles/BundleManagerLifecycle.h"
#include "bundles/BundleText.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"

namespace {

engine::Ref<ABResourcesRuntimeManager>& Stored() {
    static engine::Ref<ABResourcesRuntimeManager> stored;
    return stored;
}

}  // namespace

ABResourcesRuntimeManager* ABResourcesRuntimeManager::Instance() {
    if (!Stored()) {
        SetInstance(
            BundleManagerLifecycle::FindOrCreate<ABResourcesRuntimeManager>("ABResourcesRuntimeManager"));
    }
    return Stored().Get();
}

void ABResourcesRuntimeManager::SetInstance(ABResourcesRuntimeManager* manager) {
    // The bundle runtime builds the asset table's index when it is set, so every load finds it built.
    ABRuntimeManager::Instance();
    Stored() = manager;
}

void ABResourcesRuntimeManager::Awake() {
    if (!Stored()) {
        SetInstance(this);
    }
    BundleManagerLifecycle::KeepInstance(*this, Stored().Get(),
                                         " AB WARNING - Destroying Duplicate ABResourcesRuntimeManager");
}

void ABResourcesRuntimeManager::OnDestroy() {
    BundleManagerLifecycle::ReportDestroyed("ABResourcesRuntimeManager");
}

std::shared_ptr<engine::Asset> ABResourcesRuntimeManager::ResourcesLoad(
    std::string_view fileResourcePathWithoutExtension) {
    return engine::Resources::Load(fileResourcePathWithoutExtension);
}

std::shared_ptr<engine::Asset> ABResourcesRuntimeManager::ResourcesLoad(
    std::string_view fileResourcePathWithoutExtension, const std::type_info& type) {
    std::shared_ptr<engine::Asset> asset = engine::Resources::Load(fileResourcePathWithoutExtension);
    // typeid on the dereferenced asset gives its dynamic type, so an asset of a class derived from
    // the requested type is turned down too.
    if (asset && typeid(*asset) != type) {
        return nullptr;
    }
    return asset;
}

void ABResourcesRuntimeManager::UnloadUnusedAssets() {
    engine::Log::Warning("ABResourcesRuntimeManager.UnloadUnusedAssets");
    engine::Resources::UnloadUnusedAssets();
}

std::shared_ptr<engine::Asset> ABResourcesRuntimeManager::Load(const std::string& path,
                                                               const std::type_info& type, BundleFetch fetch,
                                                               PlainLoad plainLoad) {
    const ABSettingsDataManager* settings = ABSettingsDataManager::Instance();
    if (settings != nullptr && settings->LogLoadingFromABResources) {
        const engine::TypeInfo* info = engine::TypeRegistry::Find(std::type_index(type));
        engine::Log::Warning("ABResourcesRuntimeManager.Load - loading " + BundleText::Quoted(path) +
                             " of type " + (info != nullptr ? info->Name() : std::string(type.name())) +
                             " through the asset bundles");
    }
    std::shared_ptr<engine::Asset> asset;
    std::optional<ABIntPair> index;
    ABAssetDataManager* table = ABAssetDataManager::Instance();
    const ABAssetDataPack* pack =
        table != nullptr ? table->GetAssetDataPackByAssetName(path, index) : nullptr;
    if (pack != nullptr && index) {
        // A negative position turns into a huge unsigned value here, such as -1 into the largest
        // size_t, so the single upper-bound test below catches it as well.
        const auto entry = static_cast<std::size_t>(index->IndexResourceLoadingNames);
        ABRuntimeManager* runtime = ABRuntimeManager::Instance();
        // Asking first avoids the already-loaded warning that LoadAssetBundleFromFile writes on a
        // repeat call. An open that fails leaves no bundle registered, the fetch then yields
        // nothing, and the plain load takes over.
        if (!runtime->HasLoadedAssetBundle(pack->AssetBundleName)) {
            runtime->LoadAssetBundleFromFile(pack->AssetBundleName,
                                             ABRuntimeManager::BundleNameToBundlePath(pack->AssetBundleName));
        }
        // The entry position is not checked by the table; an out-of-range one is served by the plain load.
        if (entry < pack->ResourceLoadingNames.size()) {
            asset = fetch(*runtime, pack->ResourceLoadingNames[entry].AssetBundlePath, pack->AssetBundleName);
        }
    }
    // One fallback covers a missing table, an unlisted path, a bad position and a failed fetch.
    return asset ? asset : plainLoad(path);
}
