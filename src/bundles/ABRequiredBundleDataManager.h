#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bundles/ABRequiredBundleData.h"
#include "engine/DataAsset.h"

// The bundles each episode needs loaded before its first scene.
class ABRequiredBundleDataManager : public engine::DataAsset {
public:
    static ABRequiredBundleDataManager* Instance();

    void RebuildRuntimeCollections();
    // The map is built on the first lookup and kept.
    const ABRequiredBundleData* GetDataForAssetBundleName(const std::string& assetBundleName);

    std::vector<ABRequiredBundleData> AllRequiredBundleDataList;

private:
    std::optional<std::unordered_map<std::string, std::size_t>> AssetBundleNameToRequiredBundleDataDict;
};
