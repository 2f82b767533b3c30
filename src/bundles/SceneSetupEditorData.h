#pragma once

#include <vector>

#include "bundles/SceneSetupData.h"
#include "engine/DataAsset.h"

// Authoring list of scenes with their build switch; nothing reads it at run time.
class SceneSetupEditorData : public engine::DataAsset {
public:
    void SetAllScenesEnabledValue(bool value);

    std::vector<SceneSetupData> SceneSetupDataList;
};
