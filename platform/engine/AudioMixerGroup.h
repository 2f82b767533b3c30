#pragma once

#include <memory>

#include "engine/AudioMixer.h"
#include "engine/DataAsset.h"

namespace engine {

// One group of a mixer that audio sources send their sound to.
class AudioMixerGroup : public DataAsset {
public:
    std::shared_ptr<AudioMixer> audioMixer;
};

}  // namespace engine
