/*
 * Writes the snapshot's values into its mixer, then its name; without a mixer only the time is
 * recorded.
 */
#include "engine/AudioMixerSnapshot.h"

namespace engine {

void AudioMixerSnapshot::TransitionTo(float seconds) {
    lastTransition_ = seconds;
    if (mixer == nullptr) {
        return;
    }
    for (const MixerParameter& p : parameters) {
        mixer->SetFloat(p.name, p.value);
    }
    mixer->SetCurrentSnapshot(std::string(Name()));
}

}  // namespace engine
