#pragma once

#include "bundles/ABLoaderAbstract.h"

// The loader of desktop and device builds: bundle files in the streaming-assets folder.
class ABLoaderStandalone : public ABLoaderAbstract {
public:
    std::string GetPath(const std::string& assetBundleName) override;
    void LoadAssetBundleCustom(const std::string& assetBundleName) override;
    engine::Routine LoadAssetBundleAsyncCustom(std::string assetBundleName) override;
};
