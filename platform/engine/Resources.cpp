/*
 * Turns files under a root folder into assets and keeps the built ones in a cache. Load and
 * LoadAll find the files, LoadFile asks the cache and reads the text, and ReadAsset builds the
 * asset. The cache key is the path below the root without its extension, and both loaders must
 * form it alike to share entries. CheckAll sends the same files through ReadAsset but bypasses the
 * cache, so it leaves loaded assets as they are. Except for ReadAsset, the static methods work on
 * the current runtime's instance.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/AsyncOperation.h"
#include "engine/DataAsset.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "engine/Template.h"
#include "engine/TextAsset.h"
#include "engine/TypeRegistry.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Resource paths come from content data; they must stay inside the resources folder.
bool IsSafeRelative(std::string_view path) {
    // The test looks at the path's parts only, not at the disk. "a/../b" is refused although it
    // would end inside the folder, and an empty path passes.
    const fs::path p{std::string(path)};
    if (p.is_absolute()) {
        return false;
    }
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

// Forward slashes make the result equal to the key a caller passes to Load: "ui/Menu.json" gives
// "ui/Menu". Only the last extension goes, so "a.b.json" gives "a.b".
std::string WithoutExtension(const fs::path& relative) {
    fs::path p = relative;
    p.replace_extension();
    return p.generic_string();
}

}  // namespace

Resources::Resources(std::string root) : root_(std::move(root)) {}

Resources& Resources::Instance() {
    return Runtime::Current().GetResources();
}

// On failure the result is null and status holds the error. The extension is compared exactly, so
// anything but ".json" becomes text and cannot fail.
std::shared_ptr<Asset> Resources::ReadAsset(std::string_view text, std::string_view extension,
                                            std::string name, const std::string& origin, Status& status) {
    status = Status::Ok();
    if (extension != ".json") {
        auto asset = std::make_shared<TextAsset>();
        asset->SetName(std::move(name));
        asset->SetText(std::string(text));
        return asset;
    }
    nlohmann::json doc;
    if (status = SceneLoader::Parse(text, origin, doc); !status) {
        return nullptr;
    }
    LoadContext context(origin);
    if (!doc.is_object()) {
        status = context.Error("an asset file must be a JSON object");
        return nullptr;
    }
    // Looked for before "type", so a document with both keys becomes a template. The tree is not
    // checked at this point; CheckAll does that with Template::Check.
    if (auto t = doc.find("template"); t != doc.end()) {
        auto asset = std::make_shared<Template>(*t, origin);
        asset->SetName(std::move(name));
        return asset;
    }
    auto typeIt = doc.find("type");
    if (typeIt == doc.end() || !typeIt->is_string()) {
        status = context.Error("an asset file needs \"type\" (a data asset) or \"template\"");
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Find(typeIt->get<std::string>());
    if (type == nullptr || type->GetKind() != TypeInfo::Kind::Asset) {
        status = context.Error("unknown data asset type '" + typeIt->get<std::string>() + "'");
        return nullptr;
    }
    std::shared_ptr<Asset> asset = type->CreateAsset();
    if (asset == nullptr) {
        status = context.Error("data asset type '" + type->Name() + "' cannot be created");
        return nullptr;
    }
    asset->SetName(std::move(name));
    context.EnterObject(std::string(asset->Name()));
    // Any other key is an error, so a misspelt "fields" is reported instead of leaving the asset
    // with its defaults.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") {
            status = context.Error("unknown asset key '" + it.key() + "'");
            return nullptr;
        }
    }
    if (auto fields = doc.find("fields"); fields != doc.end()) {
        if (status = SceneLoader::ReadFields(*type, static_cast<Object*>(asset.get()), *fields, context);
            !status) {
            return nullptr;
        }
    }
    // Comes after the fields are read, since reading them fills the context; a failure here
    // discards the finished asset.
    if (status = context.ResolveAll(); !status) {
        return nullptr;
    }
    return asset;
}

std::shared_ptr<Asset> Resources::LoadFile(const std::string& key, const std::string& file) {
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    base::Result<std::string> text = FileSystem::ReadText(file);
    if (!text) {
        Log::Error("Resources: " + text.Message());
        return nullptr;
    }
    Status status = Status::Ok();
    const fs::path path(file);
    // The asset is named after the file alone: "ui/Menu.json" is cached as "ui/Menu" but named
    // "Menu".
    auto asset = ReadAsset(*text, path.extension().string(), path.stem().string(), file, status);
    if (!status) {
        Log::Error("Resources: " + status.Message());
        return nullptr;
    }
    // Reached only on success. A failed file is not remembered, so the next request reads it, and
    // logs its error, again.
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
    Resources& self = Instance();
    const std::string key(path);
    if (auto it = self.cache_.find(key); it != self.cache_.end()) {
        return it->second;
    }
    if (key.empty() || !IsSafeRelative(key) || self.root_.empty()) {
        return nullptr;
    }
    // The extension is appended, not replaced, so a dot in the name survives: "a.b" looks for
    // "a.b.json". When both files exist, ".json" wins over ".txt".
    const fs::path base = fs::path(self.root_) / key;
    std::error_code ec;
    for (const char* ext : {".json", ".txt"}) {
        fs::path candidate = base;
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) {
            return self.LoadFile(key, candidate.string());
        }
    }
    const fs::path folder = base.parent_path();
    if (!fs::is_directory(folder, ec)) {
        return nullptr;
    }
    // For other extensions the folder is searched by stem, so "data/table" finds "data/table.csv".
    // Sorting makes the choice among several matches independent of the directory's listing order.
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().stem() == base.filename()) {
            matches.push_back(entry.path());
        }
    }
    if (matches.empty()) {
        return nullptr;
    }
    std::sort(matches.begin(), matches.end());
    return self.LoadFile(key, matches.front().string());
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAll(std::string_view folder) {
    Resources& self = Instance();
    std::vector<std::shared_ptr<Asset>> assets;
    // An empty folder name passes the test and means the whole resources folder.
    if (!IsSafeRelative(folder) || self.root_.empty()) {
        return assets;
    }
    const fs::path root(self.root_);
    const fs::path start = root / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(start, ec)) {
        return assets;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(start, ec)) {
        if (entry.is_regular_file()) {
            // Relative to the root and not to the folder asked for, so that the keys agree with
            // those of Load.
            files.push_back(fs::relative(entry.path(), root, ec));
        }
    }
    // Comparing whole strings differs from comparing paths part by part: "a-b.txt" comes before
    // "a/c.txt" because '-' sorts before '/', while path order would put the folder "a" first.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
    for (const fs::path& relative : files) {
        // A file that does not build is logged by LoadFile and left out; the others still load.
        if (auto asset = self.LoadFile(WithoutExtension(relative), (root / relative).string())) {
            assets.push_back(std::move(asset));
        }
    }
    return assets;
}

Status Resources::CheckAll() {
    const Resources& self = Instance();
    std::error_code ec;
    // Without a resources folder there is nothing to check, which counts as success.
    if (self.root_.empty() || !fs::is_directory(self.root_, ec)) {
        return Status::Ok();
    }
    std::vector<fs::path> files;
    // The error-code forms end the loop on a listing error, which is then returned below, so a
    // partly listed folder does not pass as checked.
    for (auto it = fs::recursive_directory_iterator(self.root_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        return Status::Error("Resources: cannot list " + self.root_ + ": " + ec.message());
    }
    // With a fixed order, the same content reports the same first error on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string origin = file.string();
        base::Result<std::string> text = FileSystem::ReadText(origin);
        if (!text) {
            return Status::Error("Resources: cannot read " + origin);
        }
        if (text->empty()) {
            return Status::Error("Resources: " + origin + " is empty");
        }
        Status status = Status::Ok();
        auto asset = ReadAsset(*text, file.extension().string(), file.stem().string(), origin, status);
        if (status) {
            if (auto* tree = dynamic_cast<const Template*>(asset.get())) {
                status = tree->Check();
            }
        }
        if (!status) {
            return Status::Error("Resources: " + status.Message());
        }
    }
    return Status::Ok();
}

void Resources::Unload(const std::shared_ptr<Asset>& asset) {
    std::erase_if(Instance().cache_, [&](const auto& entry) { return entry.second == asset; });
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    // A count of 1 means that the cache's own pointer is the last one.
    std::erase_if(Instance().cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete();
    return operation;
}

std::size_t Resources::CachedCount() {
    return Instance().cache_.size();
}

}  // namespace engine
