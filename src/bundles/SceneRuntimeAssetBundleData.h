#pragma once

#include <string>

// A scene registered from a loaded bundle.
struct SceneRuntimeAssetBundleData {
    std::string SceneName;
    std::string ScenePath;
    std::string AssetBundlePath;
};
