#pragma once

#include <string>
#include <vector>

#include "bundles/ABAssetData.h"

// The bundled resources of one bundle.
struct ABAssetDataPack {
    std::string AssetBundleName;
    std::vector<ABAssetData> ResourceLoadingNames;
};
