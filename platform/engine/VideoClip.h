#pragma once

#include "engine/DataAsset.h"

namespace engine {

// A movie as authored: how long it plays and how many frames the video playback needs to prepare it.
// Headless runs decode nothing; a video file under the streaming-assets folder holds this description as a
// data asset ({"type": "VideoClip", "fields": {...}}).
class VideoClip : public DataAsset {
public:
    // Seconds.
    float length = 0.0f;
    int prepareFrames = 2;
};

}  // namespace engine
