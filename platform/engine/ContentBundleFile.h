#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Result.h"
#include "engine/Status.h"

struct zip;

namespace engine {

// An opened content-bundle file: a zip archive with a "manifest.json" naming the bundle, its scene
// entries and its named assets. The archive stays open so that assets are read only when asked for.
class ContentBundleFile {
public:
    static constexpr std::string_view kManifestEntry = "manifest.json";
    static constexpr int kFormatVersion = 1;

    ~ContentBundleFile();
    ContentBundleFile(const ContentBundleFile&) = delete;
    ContentBundleFile& operator=(const ContentBundleFile&) = delete;

    // An error when the file is missing, is no zip archive, or its manifest is absent, malformed or names
    // entries the archive does not hold.
    static base::Result<std::unique_ptr<ContentBundleFile>> Open(const std::filesystem::path& path);
    // The same for a bundle already in memory (a fetched one whose bytes were checked); `label` names it
    // in messages and as its path.
    static base::Result<std::unique_ptr<ContentBundleFile>> OpenFromMemory(std::string bytes,
                                                                           const std::string& label);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& Path() const { return path_; }
    // Scene entry paths in the order the manifest lists them.
    const std::vector<std::string>& ScenePaths() const { return scenePaths_; }
    // Asset names in the order the manifest lists them.
    const std::vector<std::string>& AssetNames() const { return assetNames_; }

    bool HasAsset(std::string_view assetName) const;
    // The archive entry that holds the asset (its extension tells what kind of file it is).
    std::optional<std::string> AssetEntry(std::string_view assetName) const;
    base::Result<std::string> ReadAsset(std::string_view assetName) const;
    base::Result<std::string> ReadEntry(std::string_view entryPath) const;

private:
    ContentBundleFile(std::filesystem::path path, zip* archive);
    static base::Result<std::unique_ptr<ContentBundleFile>> Adopt(std::filesystem::path path, zip* archive,
                                                                  std::unique_ptr<std::string> memory);
    Status ReadManifest();

    std::filesystem::path path_;
    zip* archive_ = nullptr;
    // Backing bytes of an archive opened from memory; empty for one read from its file.
    std::unique_ptr<std::string> memory_;
    std::string name_;
    std::vector<std::string> scenePaths_;
    std::vector<std::string> assetNames_;
    std::unordered_map<std::string, std::string> assetEntries_;
};

}  // namespace engine
