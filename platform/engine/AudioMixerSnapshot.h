#pragma once

#include <memory>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/DataAsset.h"

namespace engine {

// A stored set of a mixer's parameter values to move to.
class AudioMixerSnapshot : public DataAsset {
public:
    std::shared_ptr<AudioMixer> mixer;
    std::vector<MixerParameter> parameters;

    // Headless runs have no sound to fade: the values are set at once, whatever the transition time.
    void TransitionTo(float seconds);
    float LastTransitionTime() const { return lastTransition_; }

private:
    float lastTransition_ = 0.0f;
};

}  // namespace engine
