#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Result.h"
#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/SceneSource.h"

namespace engine {

class ContentBundleFile;

// A loaded content bundle: while loaded, its scenes load by name through SceneManager and its assets
// are read on request. Loaded bundles belong to the engine until Unload; a Ref to one reads as empty
// afterwards.
class ContentBundle final : public Object, public SceneSource {
public:
    ~ContentBundle() override;

    // Synchronous open; an error when the file does not open as a bundle.
    static base::Result<ContentBundle*> LoadFromFile(const std::string& path);
    // For bundle bytes fetched and checked elsewhere; `label` stands for the path.
    static base::Result<ContentBundle*> LoadFromMemory(std::string bytes, const std::string& label);
    static std::vector<ContentBundle*> GetAllLoadedBundles();
    // Unloads every bundle (shutdown of a runtime).
    static void UnloadAll();

    // The bundle's own name, from its manifest.
    std::string_view Name() const override;
    const std::string& Path() const;
    // Scene entry paths, in the bundle's order.
    const std::vector<std::string>& GetAllScenePaths() const;
    const std::vector<std::string>& GetAllAssetNames() const;
    bool Contains(std::string_view assetName) const;

    // The asset of that name, read once and kept while the bundle is loaded; nothing when the bundle does
    // not hold it or it is not of type T. Bad asset data is logged and gives nothing.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName) {
        return std::dynamic_pointer_cast<T>(LoadAsset(assetName));
    }
    std::shared_ptr<Asset> LoadAsset(std::string_view assetName);

    // Removes the bundle and its scenes and releases the assets it read; assets are shared, so a holder
    // keeps its copy. `this` is gone on return.
    void Unload();

    bool HasScene(std::string_view name) const override;
    std::optional<SceneText> ReadScene(std::string_view name) override;

    // The scene name an entry path gives: its file name without extension.
    static std::string SceneNameOf(std::string_view scenePath);

private:
    explicit ContentBundle(std::unique_ptr<ContentBundleFile> file);
    static ContentBundle* Register(std::unique_ptr<ContentBundleFile> file);

    std::unique_ptr<ContentBundleFile> file_;
    std::string path_;
    std::unordered_map<std::string, std::string> sceneEntries_;  // scene name -> entry path
    std::unordered_map<std::string, std::shared_ptr<Asset>> assets_;
};

}  // namespace engine
