/*
 * Opens a zip archive from disk or memory, reads its JSON manifest and gives out entries by path
 * or by asset name. Both ways of opening end in Adopt, which takes over the archive and returns an
 * object only when the manifest passes its checks, so an opened bundle has a name and its listed
 * entries were found in the archive. Every read, the manifest's included, goes through one helper
 * that bounds the size before decompressing and has the checksum checked at the end.
 */
#include "engine/ContentBundleFile.h"

#include <zip.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

namespace engine {

namespace {

// Manifests are a few kilobytes; a bound keeps a forged size from allocating at will.
constexpr zip_uint64_t kMaxManifestBytes = 16u * 1024u * 1024u;
// 1 GiB for one scene or asset entry; a larger declared size is refused before anything is read.
constexpr zip_uint64_t kMaxEntryBytes = 1024u * 1024u * 1024u;

std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The message belongs to the error object, so it is copied before zip_error_fini releases it.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// Deflate turns one stored byte into at most 1032 (its longest match, repeated): more declared than that is
// a forged size.
constexpr zip_uint64_t kMaxDeflateExpansion = 1032;
// Declared sizes up to this many bytes pass whatever the ratio, and it is added to the allowance
// of larger ones.
constexpr zip_uint64_t kDeflateSlack = 1024;

// Whether the entry's stored bytes can hold what it declares; no bound is known for other methods.
bool SizeFitsStoredBytes(const zip_stat_t& stat) {
    // With no stored size or method reported there is nothing to compare, so the entry passes here
    // and the read itself has to bear the size out.
    if ((stat.valid & ZIP_STAT_COMP_SIZE) == 0 || (stat.valid & ZIP_STAT_COMP_METHOD) == 0) {
        return true;
    }
    if (stat.comp_method == ZIP_CM_STORE) {
        return stat.size == stat.comp_size;
    }
    if (stat.comp_method == ZIP_CM_DEFLATE) {
        // With 100 stored bytes, a declared 104224 gives (104224 - 1024) / 1032 = 100 and passes,
        // while 105256 gives 101 and fails. The first test keeps the unsigned subtraction from
        // wrapping, and dividing the declared size avoids a product that could overflow.
        return stat.size <= kDeflateSlack ||
               (stat.size - kDeflateSlack) / kMaxDeflateExpansion <= stat.comp_size;
    }
    return true;
}

// Returns the whole entry or an error, never a partial text. The size tests come before the entry
// is opened, so a refused one costs no decompression.
base::Result<std::string> ReadWholeEntry(zip* archive, std::string_view entryPath, zip_uint64_t limit) {
    // The zip calls need a terminated string, which a string_view does not promise.
    const std::string name(entryPath);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return base::Error("no entry \"" + name + "\"");
    }
    if (stat.size > limit) {
        return base::Error("entry \"" + name + "\" is too large");
    }
    if (!SizeFitsStoredBytes(stat)) {
        return base::Error("entry \"" + name + "\" declares more bytes than it holds");
    }
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (file == nullptr) {
        return base::Error("cannot open entry \"" + name + "\": " + zip_strerror(archive));
    }
    // The text grows with the bytes that come out, never with the size the entry declares.
    std::string bytes;
    const auto declared = static_cast<std::size_t>(stat.size);
    char chunk[65536];
    while (bytes.size() < declared) {
        // Asking for no more than is left keeps the text within the declared size: 70000 bytes
        // take a request for 65536 and, if that is filled, one for 4464.
        const zip_int64_t got = zip_fread(file, chunk, std::min(sizeof chunk, declared - bytes.size()));
        // Zero is an early end and a negative value a failed read; both leave the text short,
        // which the length test below turns into an error.
        if (got <= 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    // Reading one byte past the end makes the library check the entry's CRC.
    char extra = 0;
    const zip_int64_t tail = zip_fread(file, &extra, 1);
    // tail is 1 when the entry holds more than it declares and negative when the read or the
    // checksum fails.
    const bool ok = bytes.size() == declared && tail == 0;
    std::string error;
    if (!ok) {
        // The message is copied while the file is open, since zip_fclose releases the error it
        // comes from.
        error = "cannot read entry \"" + name + "\": " + zip_error_strerror(zip_file_get_error(file));
    }
    zip_fclose(file);
    if (!ok) {
        return base::Error(std::move(error));
    }
    return bytes;
}

}  // namespace

ContentBundleFile::ContentBundleFile(std::filesystem::path path, zip* archive)
    : path_(std::move(path)), archive_(archive) {}

ContentBundleFile::~ContentBundleFile() {
    if (archive_ != nullptr) {
        // The archive is only read, so it is dropped without writing back. This runs before the
        // members are destroyed, so memory_ still holds the bytes an in-memory archive reads from.
        zip_discard(archive_);
    }
}

base::Result<std::unique_ptr<ContentBundleFile>> ContentBundleFile::Open(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined is reported like a
    // missing file.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return base::Error("no bundle file at \"" + path.string() + "\"");
    }
    // No whole-archive consistency pass: it doubles the cost of an open that blocks a frame, and every
    // entry's header and checksum are verified when the entry is read.
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive == nullptr) {
        return base::Error("\"" + path.string() + "\" is not a readable bundle: " + ZipErrorText(code));
    }
    return Adopt(path, archive, nullptr);
}

base::Result<std::unique_ptr<ContentBundleFile>> ContentBundleFile::OpenFromMemory(std::string bytes,
                                                                                   const std::string& label) {
    // The zip source keeps a pointer to these bytes and, with 0 as its third argument, does not
    // free them. Holding the string on the heap keeps that address fixed while ownership moves
    // into the bundle file.
    auto memory = std::make_unique<std::string>(std::move(bytes));
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source = zip_source_buffer_create(memory->data(), memory->size(), 0, &zerr);
    // An opened archive takes over the source; after a failure the source still belongs to this
    // function and is freed below.
    zip* archive = source == nullptr ? nullptr : zip_open_from_source(source, ZIP_RDONLY, &zerr);
    if (archive == nullptr) {
        std::string error = "\"" + label + "\" is not a readable bundle: " + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        if (source != nullptr) {
            zip_source_free(source);
        }
        return base::Error(std::move(error));
    }
    zip_error_fini(&zerr);
    return Adopt(label, archive, std::move(memory));
}

base::Result<std::unique_ptr<ContentBundleFile>> ContentBundleFile::Adopt(
    std::filesystem::path path, zip* archive, std::unique_ptr<std::string> memory) {
    // The object owns the archive from here on, so returning with a manifest error also closes it.
    std::unique_ptr<ContentBundleFile> file(new ContentBundleFile(std::move(path), archive));
    file->memory_ = std::move(memory);
    if (const Status status = file->ReadManifest(); !status) {
        return base::Error("\"" + file->path_.string() + "\" has a bad manifest: " + status.Message());
    }
    return file;
}

Status ContentBundleFile::ReadManifest() {
    const base::Result<std::string> text = ReadWholeEntry(archive_, kManifestEntry, kMaxManifestBytes);
    if (!text) {
        return Status::Error(text.Message());
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value.
    const nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        return Status::Error("not a JSON object");
    }
    const auto format = manifest.find("format");
    if (format == manifest.end() || !format->is_number_integer() || format->get<int>() != kFormatVersion) {
        return Status::Error("unsupported format");
    }
    const auto name = manifest.find("name");
    if (name == manifest.end() || !name->is_string() || name->get<std::string>().empty()) {
        return Status::Error("no bundle name");
    }
    name_ = name->get<std::string>();

    // Looking entries up now makes a manifest that names a missing entry fail the open instead of
    // a later load.
    auto hasEntry = [this](const std::string& entry) {
        return zip_name_locate(archive_, entry.c_str(), 0) >= 0;
    };

    // Both lists are optional; without them the bundle opens with no scenes or no assets.
    const auto scenes = manifest.find("scenes");
    if (scenes != manifest.end()) {
        if (!scenes->is_array()) {
            return Status::Error("\"scenes\" is not a list");
        }
        std::unordered_set<std::string> seen;
        for (const nlohmann::json& scene : *scenes) {
            if (!scene.is_string() || !hasEntry(scene.get<std::string>())) {
                return Status::Error("a scene entry is missing from the archive");
            }
            // A repeated scene path is kept once, at its first place. A repeated asset name is an
            // error below, since its records could point to different entries.
            if (seen.insert(scene.get<std::string>()).second) {
                scenePaths_.push_back(scene.get<std::string>());
            }
        }
    }

    const auto assets = manifest.find("assets");
    if (assets != manifest.end()) {
        if (!assets->is_array()) {
            return Status::Error("\"assets\" is not a list");
        }
        for (const nlohmann::json& asset : *assets) {
            // A record that is not an object gets end() for both fields and is refused by the same
            // test as one lacking a key.
            const auto assetName = asset.is_object() ? asset.find("name") : asset.end();
            const auto entry = asset.is_object() ? asset.find("entry") : asset.end();
            if (assetName == asset.end() || entry == asset.end() || !assetName->is_string() ||
                !entry->is_string() || !hasEntry(entry->get<std::string>())) {
                return Status::Error("an asset record is malformed or its entry is missing from the archive");
            }
            // Inserting first means a name reaches assetNames_ only when it is new, so the list
            // and the map hold the same names.
            if (!assetEntries_.emplace(assetName->get<std::string>(), entry->get<std::string>()).second) {
                return Status::Error("asset \"" + assetName->get<std::string>() + "\" is listed twice");
            }
            assetNames_.push_back(assetName->get<std::string>());
        }
    }
    return Status::Ok();
}

bool ContentBundleFile::HasAsset(std::string_view assetName) const {
    return assetEntries_.find(std::string(assetName)) != assetEntries_.end();
}

std::optional<std::string> ContentBundleFile::AssetEntry(std::string_view assetName) const {
    const auto it = assetEntries_.find(std::string(assetName));
    if (it == assetEntries_.end()) {
        return std::nullopt;
    }
    return it->second;
}

base::Result<std::string> ContentBundleFile::ReadAsset(std::string_view assetName) const {
    const std::optional<std::string> entry = AssetEntry(assetName);
    if (!entry) {
        return base::Error("no asset \"" + std::string(assetName) + "\" in bundle \"" + name_ + "\"");
    }
    return ReadEntry(*entry);
}

// Takes any entry path in the archive, listed in the manifest or not, and decompresses it anew on
// each call.
base::Result<std::string> ContentBundleFile::ReadEntry(std::string_view entryPath) const {
    return ReadWholeEntry(archive_, entryPath, kMaxEntryBytes);
}

}  // namespace engine
