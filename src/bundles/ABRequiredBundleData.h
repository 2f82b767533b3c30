#pragma once

#include <cstdint>
#include <string>

// A bundle that an episode needs loaded before its first scene.
struct ABRequiredBundleData {
    std::string AssetBundleName;
    std::int32_t EpisodeID = 0;
};
