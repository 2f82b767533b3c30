#pragma once

#include "engine/DataAsset.h"

namespace engine {

// A sound as authored: its length in seconds. Headless runs play no samples, only the clip's time.
class AudioClip : public DataAsset {
public:
    float length = 0.0f;
    int frequency = 44100;  // samples a second

    int Samples() const { return static_cast<int>(static_cast<double>(length) * frequency); }
};

}  // namespace engine
