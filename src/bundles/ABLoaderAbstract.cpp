/*
 * Tracks pending bundle requests by name and hands a finished bundle to the callback of its
 * request. Both load entry points register the request first and then pass the name to the
 * subclass's custom loader, which reports back through BundleLoaded. ActiveABLoadingData holds at
 * most one request per name, so a second request is refused and its callback is dropped.
 */
#include "bundles/ABLoaderAbstract.h"

#include "bundles/BundleText.h"
#include "engine/Log.h"

bool ABLoaderAbstract::Enqueue(const std::string& assetBundleName, ABLoadingData::CallbackType callback) {
    if (ActiveABLoadingData.count(assetBundleName) != 0) {
        engine::Log::Error("AB ERROR - Request for loading asset bundle name " +
                           BundleText::Quoted(assetBundleName) + " is already in progress!");
        return false;
    }
    ActiveABLoadingData[assetBundleName] = ABLoadingData{assetBundleName, std::move(callback)};
    return true;
}

void ABLoaderAbstract::LoadAssetBundle(const std::string& assetBundleName,
                                       ABLoadingData::CallbackType callback) {
    if (Enqueue(assetBundleName, std::move(callback))) {
        LoadAssetBundleCustom(assetBundleName);
    }
}

engine::Routine ABLoaderAbstract::LoadAssetBundleAsync(const std::string& assetBundleName,
                                                       ABLoadingData::CallbackType callback) {
    if (!Enqueue(assetBundleName, std::move(callback))) {
        return {};
    }
    return LoadAssetBundleAsyncCustom(assetBundleName);
}

void ABLoaderAbstract::BundleLoaded(const std::string& assetBundleName, engine::ContentBundle* bundle) {
    const auto it = ActiveABLoadingData.find(assetBundleName);
    if (it == ActiveABLoadingData.end()) {
        engine::Log::Error("AB ERROR - No asset bundle with name " + BundleText::Quoted(assetBundleName) +
                           " found in active loading data!");
        return;
    }
    // The request leaves the map before its callback runs, so the callback may ask for the same
    // bundle again without being refused as already in progress.
    ABLoadingData request = std::move(it->second);
    ActiveABLoadingData.erase(it);
    if (request.Callback) {
        request.Callback(assetBundleName, bundle);
    }
}
