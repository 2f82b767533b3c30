/*
 * Fills a scene row but leaves AssetBundleName empty, so IsInAssetBundle is false until a bundle
 * is assigned.
 */
#include "bundles/ABSceneData.h"

ABSceneData::ABSceneData(std::int32_t buildIndex, std::string sceneName, std::string scenePath)
    : SceneName(std::move(sceneName)),
      OriginalBuildIndex(buildIndex),
      OriginalScenePath(std::move(scenePath)) {}
