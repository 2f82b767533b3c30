/*
 * Answers scene queries from lookups derived from AllSceneDataList and InBuildSceneNameList. The
 * lookups hold positions in the list, not records, so they hold good only until the list changes.
 * Queries by scene or bundle name build them on first use, while the query by number reads the
 * list directly.
 */
#include "bundles/ABSceneDataManager.h"

#include "bundles/BundleTableCache.h"
#include "bundles/BundleText.h"
#include "engine/Log.h"

ABSceneDataManager* ABSceneDataManager::Instance() {
    return BundleTableCache<ABSceneDataManager>::Get("ABSceneDataManager");
}

// Clears before filling, so it can run again at any time. BuildIfNeeded does nothing once built_
// is set, so a later change to either list shows up in the lookups only after another call to
// this.
void ABSceneDataManager::RebuildRuntimeCollections() {
    AllSceneDataDict.clear();
    AssetBundleNameToSceneDataListIndexDict.clear();
    for (std::size_t i = 0; i < AllSceneDataList.size(); ++i) {
        const ABSceneData& record = AllSceneDataList[i];
        // A repeated name would make the number and bundle lookups disagree; the first row stays.
        if (!AllSceneDataDict.emplace(record.SceneName, i).second) {
            engine::Log::Error(
                "AB ERROR ABSceneDataManager RebuildRuntimeCollections - already contains scene name " +
                BundleText::Quoted(record.SceneName) + " at index " + std::to_string(i) +
                ", keeping the first");
            continue;
        }
        if (record.IsInAssetBundle()) {
            // Positions go in ascending: with rows 0 and 2 in bundle "x" and row 1 in none, "x"
            // maps to 0, 2.
            AssetBundleNameToSceneDataListIndexDict[record.AssetBundleName].push_back(i);
        }
    }
    InBuildSceneNameHashset =
        std::unordered_set<std::string>(InBuildSceneNameList.begin(), InBuildSceneNameList.end());
    built_ = true;
}

void ABSceneDataManager::BuildIfNeeded() {
    if (!built_) {
        RebuildRuntimeCollections();
    }
}

bool ABSceneDataManager::IsSceneNameInBuild(const std::string& sceneName) {
    BuildIfNeeded();
    return InBuildSceneNameHashset.count(sceneName) != 0;
}

// The pointer leads into AllSceneDataList, so it must not be kept across a change to that list.
const ABSceneData* ABSceneDataManager::GetDataForScene(const std::string& sceneName) {
    BuildIfNeeded();
    const auto it = AllSceneDataDict.find(sceneName);
    return it == AllSceneDataDict.end() ? nullptr : &AllSceneDataList[it->second];
}

// The number is the position in the list, not OriginalBuildIndex. With three rows, 0 to 2 give a
// name, and -1 or 3 give an empty string.
std::string ABSceneDataManager::GetNameForSceneNumber(int sceneNumber) const {
    if (sceneNumber < 0 || static_cast<std::size_t>(sceneNumber) >= AllSceneDataList.size()) {
        return {};
    }
    return AllSceneDataList[static_cast<std::size_t>(sceneNumber)].SceneName;
}

std::vector<ABSceneData> ABSceneDataManager::GetSceneDataForAssetBundleName(
    const std::string& assetBundleName) {
    BuildIfNeeded();
    std::vector<ABSceneData> records;
    const auto it = AssetBundleNameToSceneDataListIndexDict.find(assetBundleName);
    if (it != AssetBundleNameToSceneDataListIndexDict.end()) {
        for (std::size_t index : it->second) {
            records.push_back(AllSceneDataList[index]);
        }
    }
    return records;
}
