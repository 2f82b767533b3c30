/*
 * Declares typed resource loading on top of one type-erased routine. The public template wraps the
 * typed bundle fetch and the typed plain load in two functions returning engine::Asset, and the
 * private Load chooses between them, so the lookup logic exists once instead of once per type. The
 * result is cast back to the requested type at the end.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "bundles/ABRuntimeManager.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Resources.h"

// Resource loads that find an asset in its bundle when the bundle asset table lists its path, and in the
// content's resources otherwise.
class ABResourcesRuntimeManager : public engine::Component {
public:
    static ABResourcesRuntimeManager* Instance();

    // Both lambdas capture nothing, which is what lets them convert to the plain function pointers
    // BundleFetch and PlainLoad; adding a capture would stop this compiling. The final cast yields
    // null when neither source has the asset.
    template <class T>
    std::shared_ptr<T> Load(const std::string& fileResourcePathWithoutExtension) {
        return std::dynamic_pointer_cast<T>(Load(
            fileResourcePathWithoutExtension, typeid(T),
            [](ABRuntimeManager& runtime, const std::string& assetName, const std::string& bundleName) {
                return std::static_pointer_cast<engine::Asset>(
                    runtime.LoadGetAsset<T>(assetName, bundleName));
            },
            [](const std::string& path) {
                return std::static_pointer_cast<engine::Asset>(ResourcesLoad<T>(path));
            }));
    }

    // The plain loads from the content's resources.
    static std::shared_ptr<engine::Asset> ResourcesLoad(std::string_view fileResourcePathWithoutExtension);
    // Nothing unless the asset is exactly of that type.
    static std::shared_ptr<engine::Asset> ResourcesLoad(std::string_view fileResourcePathWithoutExtension,
                                                        const std::type_info& type);
    // Leaves the type handling to the engine's typed load, unlike the type_info overload above,
    // which compares types after loading.
    template <class T>
    static std::shared_ptr<T> ResourcesLoad(std::string_view fileResourcePathWithoutExtension) {
        return engine::Resources::Load<T>(fileResourcePathWithoutExtension);
    }

    static void UnloadUnusedAssets();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using BundleFetch = std::shared_ptr<engine::Asset> (*)(ABRuntimeManager&, const std::string&,
                                                           const std::string&);
    using PlainLoad = std::shared_ptr<engine::Asset> (*)(const std::string&);

    static void SetInstance(ABResourcesRuntimeManager* manager);
    std::shared_ptr<engine::Asset> Load(const std::string& path, const std::type_info& type,
                                        BundleFetch fetch, PlainLoad plainLoad);
};
