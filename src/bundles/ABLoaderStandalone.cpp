/*
 * Opens bundle files from the path ABRuntimeManager derives from the name, at once or polled frame
 * by frame, and reports the outcome through BundleLoaded.
 */
#include "bundles/ABLoaderStandalone.h"

#include "bundles/ABRuntimeManager.h"
#include "engine/ContentBundle.h"
#include "engine/ContentBundleRequest.h"
#include "engine/Waits.h"

std::string ABLoaderStandalone::GetPath(const std::string& assetBundleName) {
    return ABRuntimeManager::BundleNameToBundlePath(assetBundleName);
}

void ABLoaderStandalone::LoadAssetBundleCustom(const std::string& assetBundleName) {
    // A failed open is reported as a null bundle, so the pending request is still cleared and its
    // callback still runs.
    BundleLoaded(assetBundleName,
                 engine::ContentBundle::LoadFromFile(GetPath(assetBundleName)).ValueOr(nullptr));
}

engine::Routine ABLoaderStandalone::LoadAssetBundleAsyncCustom(std::string assetBundleName) {
    const std::shared_ptr<engine::ContentBundleRequest> request =
        engine::ContentBundleRequest::FromFile(GetPath(assetBundleName));
    while (!request->IsDone()) {
        co_await engine::NextFrame{};
    }
    BundleLoaded(assetBundleName, request->Bundle());
}
