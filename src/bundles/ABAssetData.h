#pragma once

#include <string>

// A resource that lives in a bundle: its name inside the bundle and the resource path callers ask for.
struct ABAssetData {
    std::string AssetBundlePath;
    std::string ResourcesPath;
};
