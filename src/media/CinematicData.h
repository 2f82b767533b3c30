#pragma once

#include <string>

#include "engine/DataAsset.h"

// One movie: its file under the streaming-assets folder, how long it lasts and whether it can be skipped.
class CinematicData : public engine::DataAsset {
public:
    std::string MoviePath;
    // Seconds of real time from the moment the player is ready.
    float MovieDuration = 0.0f;
    bool IsSkippable = true;
    float AudioVolume = 1.0f;

    static void RegisterType();
};
