#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bundles/ABSceneData.h"
#include "engine/DataAsset.h"

// The bundle scene table: every episode scene with its number and the bundle that holds it, and the names
// of the scenes in the application's build list.
class ABSceneDataManager : public engine::DataAsset {
public:
    // Loaded on first use; tried again on every call while the asset cannot be loaded.
    static ABSceneDataManager* Instance();

    void RebuildRuntimeCollections();
    bool IsSceneNameInBuild(const std::string& sceneName);
    const ABSceneData* GetDataForScene(const std::string& sceneName);
    // Empty for a number outside the list.
    std::string GetNameForSceneNumber(int sceneNumber) const;
    // The records of the bundle's scenes in list order; empty when it holds none.
    std::vector<ABSceneData> GetSceneDataForAssetBundleName(const std::string& assetBundleName);

    std::vector<ABSceneData> AllSceneDataList;
    std::vector<std::string> InBuildSceneNameList;

private:
    void BuildIfNeeded();

    bool built_ = false;
    std::unordered_map<std::string, std::size_t> AllSceneDataDict;
    std::unordered_set<std::string> InBuildSceneNameHashset;
    std::unordered_map<std::string, std::vector<std::size_t>> AssetBundleNameToSceneDataListIndexDict;
};
