/*
 * Checks the source folder, lists its two subfolders, reads the files one after another and hands
 * them to a ContentBundleWriter, which holds them in memory. Writing starts after the last file
 * has been read, so a failed read leaves an existing bundle untouched. Scenes are added before
 * assets, both in sorted order. The first failure ends the packing and its Status goes to the
 * caller.
 */
#include "engine/ContentBundlePacker.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "engine/ContentBundleWriter.h"

namespace engine {

namespace {

// An empty file is a success with empty bytes; false means that the file did not open or that the
// stream went bad.
bool ReadFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Regular files below `folder`, as generic relative paths in a fixed order.
Status ListFiles(const std::filesystem::path& folder, std::vector<std::string>& files) {
    std::error_code ec;
    // A missing subfolder counts as an empty one, so a bundle may hold just scenes or just assets.
    if (!std::filesystem::is_directory(folder, ec)) {
        return Status::Ok();
    }
    // A failed step of the iterator ends the loop and leaves its reason in ec for the check below.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(std::filesystem::relative(it->path(), folder, ec).generic_string());
        }
    }
    if (ec) {
        return Status::Error("cannot list \"" + folder.string() + "\": " + ec.message());
    }
    // Directory iteration has no specified order; sorting makes the manifest order independent of
    // the file system.
    std::sort(files.begin(), files.end());
    return Status::Ok();
}

}  // namespace

Status ContentBundlePacker::PackFolder(const std::filesystem::path& sourceFolder,
                                       const std::filesystem::path& bundleFile) {
    std::error_code ec;
    if (!std::filesystem::is_directory(sourceFolder, ec)) {
        return Status::Error("no bundle source folder \"" + sourceFolder.string() + "\"");
    }
    for (const auto& item : std::filesystem::directory_iterator(sourceFolder, ec)) {
        const std::string name = item.path().filename().string();
        if (name != "scenes" && name != "assets") {
            return Status::Error("unexpected \"" + item.path().string() +
                                 "\" (a bundle holds only scenes/ and assets/)");
        }
    }
    // A path with a trailing slash has an empty file name: for "art/level1/" the name comes from
    // parent_path(), "art/level1", and is "level1".
    const std::string bundleName = std::filesystem::path(sourceFolder).lexically_normal().filename().string();
    ContentBundleWriter writer(bundleName.empty() ? sourceFolder.parent_path().filename().string()
                                                  : bundleName);
    std::vector<std::string> scenes;
    std::vector<std::string> assets;
    if (Status listed = ListFiles(sourceFolder / "scenes", scenes); !listed) {
        return listed;
    }
    if (Status listed = ListFiles(sourceFolder / "assets", assets); !listed) {
        return listed;
    }
    std::string bytes;
    for (const std::string& scene : scenes) {
        if (!ReadFile(sourceFolder / "scenes" / scene, bytes)) {
            return Status::Error("cannot read scene \"" + scene + "\"");
        }
        // The buffer is moved from here and used again in the next round, which works because
        // ReadFile assigns it afresh.
        writer.AddScene("scenes/" + scene, std::move(bytes));
    }
    for (const std::string& asset : assets) {
        if (!ReadFile(sourceFolder / "assets" / asset, bytes)) {
            return Status::Error("cannot read asset \"" + asset + "\"");
        }
        writer.AddAsset(asset, "assets/" + asset, std::move(bytes));
    }
    // The writer puts its temporary file beside the target, so the folder has to exist before
    // Write.
    std::filesystem::create_directories(bundleFile.parent_path(), ec);
    return writer.Write(bundleFile);
}

}  // namespace engine
