#pragma once

#include <cstdint>

// Where a resource path sits in the bundle asset table: the pack and the entry inside it.
struct ABIntPair {
    std::int32_t IndexABAssetDataPack = 0;
    std::int32_t IndexResourceLoadingNames = 0;
};
