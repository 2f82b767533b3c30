#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace engine {

// How a runtime is set up: folders, clock and the platform it reports.
struct RuntimeOptions {
    // Holds BuildList.txt, Scenes/ and Resources/; empty for a runtime without content.
    std::string contentFolder;
    std::string persistentDataFolder;
    // The files the game writes there besides the preferences, as paths below it whose parts are
    // patterns ("*.save", "Logs/*/*.txt"): the start removes the temporary files that killed writes of
    // these left, and touches nothing else.
    std::vector<std::string> writtenFiles;
    std::string streamingAssetsFolder;
    // Length of a virtual frame; also the pacing of real-time runs without a target frame rate.
    double frameTime = 1.0 / 60.0;
    bool realtime = false;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    std::uint32_t randomSeed = 1;
    int screenWidth = 1920;
    int screenHeight = 1080;
};

}  // namespace engine
