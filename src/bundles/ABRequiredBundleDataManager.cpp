/*
 * Finds the required-bundle row for a bundle name through a hash map built from
 * AllRequiredBundleDataList. The map stores row positions, not copies, and a lookup builds it when
 * it is absent. A change to the list after that needs another RebuildRuntimeCollections, or
 * lookups use old positions.
 */
#include "bundles/ABRequiredBundleDataManager.h"

#include <memory>

#include "bundles/BundleTableCache.h"
#include "bundles/BundleText.h"
#include "engine/Log.h"

ABRequiredBundleDataManager* ABRequiredBundleDataManager::Instance() {
    return BundleTableCache<ABRequiredBundleDataManager>::Get("ABRequiredBundleDataManager");
}

void ABRequiredBundleDataManager::RebuildRuntimeCollections() {
    // Emplace replaces an earlier map with an empty one, so a rebuild starts afresh.
    auto& map = AssetBundleNameToRequiredBundleDataDict.emplace();
    for (std::size_t i = 0; i < AllRequiredBundleDataList.size(); ++i) {
        const std::string& name = AllRequiredBundleDataList[i].AssetBundleName;
        // A repeated bundle would otherwise make the whole table unusable; the first row stays.
        if (!map.emplace(name, i).second) {
            engine::Log::Error(
                "AB ERROR ABRequiredBundleDataManager RebuildRuntimeCollections - already contains asset "
                "bundle name " +
                BundleText::Quoted(name) + " at index " + std::to_string(i) + ", keeping the first");
        }
    }
}

const ABRequiredBundleData* ABRequiredBundleDataManager::GetDataForAssetBundleName(
    const std::string& assetBundleName) {
    if (!AssetBundleNameToRequiredBundleDataDict) {
        RebuildRuntimeCollections();
    }
    const auto it = AssetBundleNameToRequiredBundleDataDict->find(assetBundleName);
    // The pointer leads into the list's own storage, so it holds only until the list is resized or
    // reassigned.
    return it == AssetBundleNameToRequiredBundleDataDict->end() ? nullptr
                                                                : &AllRequiredBundleDataList[it->second];
}
