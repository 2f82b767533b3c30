#pragma once

#include <memory>
#include <vector>

#include "bundles/ABLoaderPerPlatformData.h"
#include "engine/DataAsset.h"

// Settings of the bundle runtime: the loader per platform, the scene-load gate and diagnostic switches.
class ABSettingsDataManager : public engine::DataAsset {
public:
    static ABSettingsDataManager* Instance();

    std::shared_ptr<engine::Template> GetLoaderTemplateForCurrentPlatform() const;

    bool UseABSceneLoadPrevention = false;
    bool UseCurrentTargetPlatformInEditor = true;
    ABLoaderPerPlatformData ABLoaderDataInEditor;
    std::vector<ABLoaderPerPlatformData> ABLoaderPerPlatformDataList;
    bool LogOnDestroyABRuntimeManagers = false;
    bool LogLoadingFromABResources = false;
    bool LogABReadyEvents = false;
    bool LogLoadSceneNonAsync = false;
};
