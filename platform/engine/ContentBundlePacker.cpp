#include "engine/ContentBundlePacker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/ContentBundleWriter.h"

namespace engine {

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Regular files below `folder`, as generic relative paths in a fixed order.
bool ListFiles(const std::filesystem::path& folder, std::vector<std::string>& files, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        return true;
    }
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ec).generic_string());
        }
    }
    if (ec) {
        error = "cannot list \"" + folder.string() + "\": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    return true;
}

}  // namespace

bool ContentBundlePacker::PackFolder(const std::filesystem::path& sourceFolder,
                                     const std::filesystem::path& bundleFile, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_directory(sourceFolder, ec)) {
        error = "no bundle source folder \"" + sourceFolder.string() + "\"";
        return false;
    }
    for (const auto& item : std::filesystem::directory_iterator(sourceFolder, ec)) {
        const std::string name = item.path().filename().string();
        if (name != "scenes" && name != "assets") {
            error = "unexpected \"" + item.path().string() + "\" (a bundle holds only scenes/ and assets/)";
            return false;
        }
    }
    const std::string bundleName = std::filesystem::path(sourceFolder).lexically_normal().filename().string();
    ContentBundleWriter writer(bundleName.empty() ? sourceFolder.parent_path().filename().string()
                                                  : bundleName);
    std::vector<std::string> scenes;
    std::vector<std::string> assets;
    if (!ListFiles(sourceFolder / "scenes", scenes, error) ||
        !ListFiles(sourceFolder / "assets", assets, error)) {
        return false;
    }
    std::string bytes;
    for (const std::string& scene : scenes) {
        if (!ReadFile(sourceFolder / "scenes" / scene, bytes)) {
            error = "cannot read scene \"" + scene + "\"";
            return false;
        }
        writer.AddScene("scenes/" + scene, std::move(bytes));
    }
    for (const std::string& asset : assets) {
        if (!ReadFile(sourceFolder / "assets" / asset, bytes)) {
            error = "cannot read asset \"" + asset + "\"";
            return false;
        }
        writer.AddAsset(asset, "assets/" + asset, std::move(bytes));
    }
    std::filesystem::create_directories(bundleFile.parent_path(), ec);
    return writer.Write(bundleFile, error);
}

}  // namespace engine
