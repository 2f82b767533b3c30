/*
 * Keeps the loaded bundles in one process-wide list that owns them, and serves scenes and assets
 * from the archive behind each. Both ways of loading open a bundle file, then Register puts the
 * bundle on the list and adds it to the scene manager; Unload undoes the two in reverse order.
 * Scene names are mapped to entry paths once, at construction, while assets are read on first
 * request and cached by name.
 */
#include "engine/ContentBundle.h"

#include <algorithm>
#include <filesystem>

#include "engine/ContentBundleFile.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {

// A function-local static is built on first use, so the list is ready for the first bundle
// whatever the order of static initialisation.
std::vector<std::unique_ptr<ContentBundle>>& Loaded() {
    static std::vector<std::unique_ptr<ContentBundle>> loaded;
    return loaded;
}

}  // namespace

// file_ is declared before path_, so it already holds the moved-in file when path_ is read from
// it.
ContentBundle::ContentBundle(std::unique_ptr<ContentBundleFile> file)
    : file_(std::move(file)), path_(file_->Path().string()) {
    for (const std::string& path : file_->ScenePaths()) {
        // The first entry wins: of a/Menu.json and b/Menu.json, both named Menu, only the one
        // earlier in the bundle's order loads by name.
        sceneEntries_.emplace(SceneNameOf(path), path);
    }
}

ContentBundle::~ContentBundle() = default;

std::string ContentBundle::SceneNameOf(std::string_view scenePath) {
    return std::filesystem::path(std::string(scenePath)).stem().string();
}

ContentBundle* ContentBundle::Register(std::unique_ptr<ContentBundleFile> file) {
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<ContentBundle> bundle(new ContentBundle(std::move(file)));
    ContentBundle* raw = bundle.get();
    Loaded().push_back(std::move(bundle));
    SceneManager::AddSource(raw);
    return raw;
}

base::Result<ContentBundle*> ContentBundle::LoadFromFile(const std::string& path) {
    base::Result<std::unique_ptr<ContentBundleFile>> file = ContentBundleFile::Open(path);
    if (!file) {
        return base::Error(file.Message());
    }
    return Register(std::move(*file));
}

base::Result<ContentBundle*> ContentBundle::LoadFromMemory(std::string bytes, const std::string& label) {
    base::Result<std::unique_ptr<ContentBundleFile>> file =
        ContentBundleFile::OpenFromMemory(std::move(bytes), label);
    if (!file) {
        return base::Error(file.Message());
    }
    return Register(std::move(*file));
}

std::vector<ContentBundle*> ContentBundle::GetAllLoadedBundles() {
    // The result is a snapshot; each pointer in it is good until that bundle's Unload.
    std::vector<ContentBundle*> bundles;
    for (const auto& bundle : Loaded()) {
        bundles.push_back(bundle.get());
    }
    return bundles;
}

void ContentBundle::UnloadAll() {
    while (!Loaded().empty()) {
        // Unload takes the bundle off the list, which is what ends the loop.
        Loaded().back()->Unload();
    }
}

std::string_view ContentBundle::Name() const {
    return file_->Name();
}

const std::string& ContentBundle::Path() const {
    return path_;
}

const std::vector<std::string>& ContentBundle::GetAllScenePaths() const {
    return file_->ScenePaths();
}

const std::vector<std::string>& ContentBundle::GetAllAssetNames() const {
    return file_->AssetNames();
}

bool ContentBundle::Contains(std::string_view assetName) const {
    return file_->HasAsset(assetName);
}

std::shared_ptr<Asset> ContentBundle::LoadAsset(std::string_view assetName) {
    const std::string key(assetName);
    if (auto it = assets_.find(key); it != assets_.end()) {
        return it->second;
    }
    const std::optional<std::string> entry = file_->AssetEntry(assetName);
    if (!entry) {
        return nullptr;
    }
    // Failures are not cached: the next request for the same name reads the entry again and logs
    // again.
    const base::Result<std::string> bytes = file_->ReadEntry(*entry);
    if (!bytes) {
        Log::Error("ContentBundle " + file_->Name() + ": " + bytes.Message());
        return nullptr;
    }
    const std::filesystem::path entryPath(*entry);
    Status status = Status::Ok();
    std::shared_ptr<Asset> asset = Resources::ReadAsset(
        *bytes, entryPath.extension().string(), entryPath.stem().string(), path_ + ":" + *entry, status);
    if (!status || !asset) {
        Log::Error("ContentBundle " + file_->Name() + ": " + status.Message());
        return nullptr;
    }
    assets_.emplace(key, asset);
    return asset;
}

void ContentBundle::Unload() {
    // Bundles can outlive the runtime whose scene manager they were added to (a test world ends).
    if (Runtime::HasCurrent()) {
        SceneManager::RemoveSource(this);
    }
    auto& loaded = Loaded();
    const auto it =
        std::find_if(loaded.begin(), loaded.end(), [this](const auto& b) { return b.get() == this; });
    if (it != loaded.end()) {
        // Taking ownership out first leaves an empty slot to erase, so the list is already
        // consistent when self destroys the bundle at the end of this block. No member may be used
        // after that.
        std::unique_ptr<ContentBundle> self = std::move(*it);
        loaded.erase(it);
    }
}

bool ContentBundle::HasScene(std::string_view name) const {
    return sceneEntries_.find(std::string(name)) != sceneEntries_.end();
}

std::optional<SceneText> ContentBundle::ReadScene(std::string_view name) {
    const auto it = sceneEntries_.find(std::string(name));
    if (it == sceneEntries_.end()) {
        return std::nullopt;
    }
    base::Result<std::string> text = file_->ReadEntry(it->second);
    if (!text) {
        Log::Error("ContentBundle " + file_->Name() + ": " + text.Message());
        return std::nullopt;
    }
    // The second field tells where the text came from: path_ packs/a.zip and entry
    // scenes/Menu.json give packs/a.zip:scenes/Menu.json.
    return SceneText{std::move(*text), path_ + ":" + it->second};
}

}  // namespace engine
