/*
 * Finds the bundle pack that holds a resource path. The serialised pack list is indexed into a
 * dictionary from path to a pair of positions, pack first and resource second, built at the first
 * lookup. Changes to the list show up only after another rebuild.
 */
#include "bundles/ABAssetDataManager.h"

#include <memory>

#include "bundles/BundleTableCache.h"
#include "bundles/BundleText.h"
#include "engine/Log.h"

ABAssetDataManager* ABAssetDataManager::Instance() {
    return BundleTableCache<ABAssetDataManager>::Get("ABAssetDataManager");
}

void ABAssetDataManager::RebuildRuntimeCollections() {
    AssetResourcesNameToAssetDataPackDict.clear();
    for (std::size_t p = 0; p < AssetDataPackList.size(); ++p) {
        const ABAssetDataPack& pack = AssetDataPackList[p];
        for (std::size_t r = 0; r < pack.ResourceLoadingNames.size(); ++r) {
            const std::string& path = pack.ResourceLoadingNames[r].ResourcesPath;
            const ABIntPair pair{static_cast<std::int32_t>(p), static_cast<std::int32_t>(r)};
            // emplace keeps the existing entry, so the first pack wins: a path in packs 0 and 2
            // stays mapped to pack 0, and the second is logged.
            if (!AssetResourcesNameToAssetDataPackDict.emplace(path, pair).second) {
                engine::Log::Error(
                    "AB ERROR ABAssetDataManager RebuildRuntimeCollections - already contains key " +
                    BundleText::Quoted(path) + " from AssetDataPack BundleName " +
                    BundleText::Quoted(pack.AssetBundleName) + " at index " + std::to_string(p));
            }
        }
    }
    built_ = true;
}

const ABAssetDataPack* ABAssetDataManager::GetAssetDataPackByAssetName(const std::string& assetName,
                                                                       std::optional<ABIntPair>& index) {
    // Cleared first, so an unknown name leaves no earlier result behind.
    index.reset();
    if (!built_) {
        RebuildRuntimeCollections();
    }
    const auto it = AssetResourcesNameToAssetDataPackDict.find(assetName);
    if (it == AssetResourcesNameToAssetDataPackDict.end()) {
        return nullptr;
    }
    index = it->second;
    const std::int32_t pack = it->second.IndexABAssetDataPack;
    if (pack >= 0 && static_cast<std::size_t>(pack) < AssetDataPackList.size()) {
        // Points into AssetDataPackList, so it is valid only while that list is not changed.
        return &AssetDataPackList[static_cast<std::size_t>(pack)];
    }
    engine::Log::Error("AB ERROR ABAssetDataManager - Invalid index ABIntPair for assetName=" +
                       BundleText::Quoted(assetName) + ", returning null");
    // The index has already been filled in here, so callers must test the pointer, not the index.
    return nullptr;
}
