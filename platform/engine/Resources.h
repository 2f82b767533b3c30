#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Asset.h"
#include "engine/Status.h"

namespace engine {

class AsyncOperation;

// Assets of the content's resources folder, loaded by path without extension
// ("BuildSettings" is <content>/Resources/BuildSettings.json). A ".json" file holds a data
// asset ({"type", "fields"}) or a template ({"template": <object>}); any other file is a text
// asset. Loaded assets are cached by path until unloaded.
class Resources {
public:
    explicit Resources(std::string root);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Load(path));
    }
    // Nothing (silently) when no file has that path; bad data is logged and gives nothing.
    static std::shared_ptr<Asset> Load(std::string_view path);

    // Every asset in the folder and its subfolders, in byte order of their paths.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& asset : LoadAll(folder)) {
            if (auto t = std::dynamic_pointer_cast<T>(asset)) {
                typed.push_back(std::move(t));
            }
        }
        return typed;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder);

    // Reads every file of the resources folder and its subfolders, the ones nothing loads yet
    // included, without caching them: the first that is empty, cut short or does not build is the
    // error, naming the file.
    static Status CheckAll();

    // Drops the asset from the cache; holders keep their copy, the next Load reads the file anew.
    static void Unload(const std::shared_ptr<Asset>& asset);
    // Drops every cached asset that nothing else holds; done at once.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
    static std::size_t CachedCount();

    // Reads an asset from its file text; also used for assets that come from content bundles.
    static std::shared_ptr<Asset> ReadAsset(std::string_view text, std::string_view extension,
                                            std::string name, const std::string& origin, Status& status);

    const std::string& Root() const { return root_; }

private:
    static Resources& Instance();
    std::shared_ptr<Asset> LoadFile(const std::string& key, const std::string& file);

    std::string root_;
    std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
