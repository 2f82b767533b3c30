#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "bundles/ABAssetDataPack.h"
#include "bundles/ABIntPair.h"
#include "engine/DataAsset.h"

// The bundle asset table: which resource paths are served from which bundle, and under which asset name.
class ABAssetDataManager : public engine::DataAsset {
public:
    static ABAssetDataManager* Instance();

    void RebuildRuntimeCollections();
    // The pack that serves the resource path, or nothing; `index` tells where the entry is.
    const ABAssetDataPack* GetAssetDataPackByAssetName(const std::string& assetName,
                                                       std::optional<ABIntPair>& index);

    std::vector<ABAssetDataPack> AssetDataPackList;

private:
    bool built_ = false;
    std::unordered_map<std::string, ABIntPair> AssetResourcesNameToAssetDataPackDict;
};
