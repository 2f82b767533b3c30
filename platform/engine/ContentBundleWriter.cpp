/*
 * Gathers scenes and assets in memory and turns them into a zip archive in Write. The manifest is
 * built from the gathered names and becomes the first entry, followed by the contents in the order
 * they were added. The archive goes to a temporary file, which is synced, renamed to the final
 * path and made durable by a sync of the folder; that order is what protects an existing bundle.
 * Write changes no member, so it can be repeated.
 */
#include "engine/ContentBundleWriter.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/ContentBundleFile.h"

namespace engine {

namespace {

// A fixed time stamp keeps packed bundles byte-identical from one build to the next.
constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the earliest a zip entry can say

bool SyncPath(const std::filesystem::path& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        return false;
    }
    // The descriptor is closed whether or not fsync worked, and both results count.
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

Status AddBuffer(zip* archive, const std::string& path, const std::string& bytes) {
    // With the last argument 0, libzip neither copies nor frees the bytes. It reads them in
    // zip_close, so the caller must keep them alive and unchanged until then.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (source == nullptr) {
        return Status::Error(zip_strerror(archive));
    }
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // The archive takes over the source only when the add succeeds; after a failure it is
        // still ours to free.
        zip_source_free(source);
        return Status::Error("cannot add \"" + path + "\": " + zip_strerror(archive));
    }
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kEntryTime, 0);
    return Status::Ok();
}

}  // namespace

ContentBundleWriter::ContentBundleWriter(std::string bundleName) : name_(std::move(bundleName)) {}

void ContentBundleWriter::AddScene(std::string entryPath, std::string bytes) {
    scenes_.push_back(entryPath);
    entries_.push_back({std::move(entryPath), std::move(bytes)});
}

void ContentBundleWriter::AddAsset(std::string assetName, std::string entryPath, std::string bytes) {
    // The entry path is copied here because the next line moves it away.
    assets_.push_back({std::move(assetName), entryPath});
    entries_.push_back({std::move(entryPath), std::move(bytes)});
}

Status ContentBundleWriter::Write(const std::filesystem::path& path) const {
    nlohmann::json manifest = {{"format", ContentBundleFile::kFormatVersion},
                               {"name", name_},
                               {"scenes", scenes_},
                               {"assets", nlohmann::json::array()}};
    for (const Asset& asset : assets_) {
        manifest["assets"].push_back({{"name", asset.name}, {"entry", asset.entryPath}});
    }
    // nlohmann::json keeps object keys sorted, so equal content gives equal text. The string has
    // to live until zip_close, since the archive refers to it.
    const std::string manifestText = manifest.dump(1);

    std::filesystem::path temp = path;
    temp += ".tmp";
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    int code = 0;
    zip* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (archive == nullptr) {
        // There is no archive to ask for a message when the open fails, so the text is made from
        // the bare code.
        zip_error_t zerr;
        zip_error_init_with_code(&zerr, code);
        std::string error = "cannot create \"" + temp.string() + "\": " + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        return Status::Error(std::move(error));
    }
    Status added = AddBuffer(archive, std::string(ContentBundleFile::kManifestEntry), manifestText);
    for (std::size_t i = 0; added && i < entries_.size(); ++i) {
        added = AddBuffer(archive, entries_[i].path, entries_[i].bytes);
    }
    if (!added) {
        zip_discard(archive);
        return added;
    }
    if (zip_close(archive) != 0) {
        // A failed zip_close leaves the archive open. The message is copied first because
        // zip_discard frees the archive it belongs to.
        std::string error = "cannot write \"" + temp.string() + "\": " + zip_strerror(archive);
        zip_discard(archive);
        std::filesystem::remove(temp, ec);
        return Status::Error(std::move(error));
    }
    // The content must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    if (!SyncPath(temp, O_RDONLY)) {
        std::filesystem::remove(temp, ec);
        return Status::Error("cannot sync \"" + temp.string() + "\"");
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::string error =
            "cannot rename \"" + temp.string() + "\" to \"" + path.string() + "\": " + ec.message();
        std::filesystem::remove(temp, ec);
        return Status::Error(std::move(error));
    }
    // The rename is a change to the folder, so the folder is synced too. A bare file name has no
    // parent and means the current folder. An error from here on leaves the new bundle in place.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!SyncPath(folder, O_RDONLY | O_DIRECTORY)) {
        return Status::Error("cannot sync folder \"" + folder.string() + "\"");
    }
    return Status::Ok();
}

}  // namespace engine
