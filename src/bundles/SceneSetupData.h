#pragma once

#include <string>

// An authoring row: a scene and whether it takes part in the build.
struct SceneSetupData {
    std::string ScenePath;
    bool IsEnabled = false;
};
