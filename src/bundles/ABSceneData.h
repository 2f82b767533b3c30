#pragma once

#include <cstdint>
#include <string>

// One row of the bundle scene table: a scene, its number and the bundle that holds it.
class ABSceneData {
public:
    ABSceneData() = default;
    ABSceneData(std::int32_t buildIndex, std::string sceneName, std::string scenePath);

    bool IsInAssetBundle() const { return !AssetBundleName.empty(); }

    std::string SceneName;
    std::int32_t OriginalBuildIndex = 0;
    std::string OriginalScenePath;
    std::string AssetBundleName;
    std::int32_t EpisodeID = 0;
};
