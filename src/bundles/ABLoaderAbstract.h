#pragma once

#include <functional>
#include <map>
#include <string>

#include "bundles/ABLoadingData.h"
#include "engine/Component.h"
#include "engine/Routine.h"

// Base of the per-platform bundle loaders: keeps the pending requests and reports each loaded bundle once.
class ABLoaderAbstract : public engine::Component {
public:
    virtual void Setup() {}
    virtual std::string GetPath(const std::string& assetBundleName) = 0;
    virtual void LoadAssetBundleCustom(const std::string& assetBundleName) = 0;
    virtual engine::Routine LoadAssetBundleAsyncCustom(std::string assetBundleName) = 0;

    void LoadAssetBundle(const std::string& assetBundleName, ABLoadingData::CallbackType callback);
    // Nothing when a request for the bundle is pending already.
    engine::Routine LoadAssetBundleAsync(const std::string& assetBundleName,
                                         ABLoadingData::CallbackType callback);
    void BundleLoaded(const std::string& assetBundleName, engine::ContentBundle* bundle);

    std::map<std::string, ABLoadingData> ActiveABLoadingData;

private:
    bool Enqueue(const std::string& assetBundleName, ABLoadingData::CallbackType callback);
};
