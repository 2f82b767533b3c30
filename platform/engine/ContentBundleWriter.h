#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Status.h"

namespace engine {

// Builds a content-bundle file: scenes and named assets, with the manifest that ContentBundleFile reads.
class ContentBundleWriter {
public:
    explicit ContentBundleWriter(std::string bundleName);

    // `entryPath` is the scene's path inside the bundle; its file name without extension names the scene.
    void AddScene(std::string entryPath, std::string bytes);
    // `entryPath` keeps the source file's extension, which tells the loader what kind of asset it is.
    void AddAsset(std::string assetName, std::string entryPath, std::string bytes);

    // Written whole or not at all: a temporary file beside `path` is synced and renamed over it.
    Status Write(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string path;
        std::string bytes;
    };
    struct Asset {
        std::string name;
        std::string entryPath;
    };

    std::string name_;
    std::vector<std::string> scenes_;
    std::vector<Asset> assets_;
    std::vector<Entry> entries_;
};

}  // namespace engine
