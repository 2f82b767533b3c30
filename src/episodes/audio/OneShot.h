#pragma once

#include <memory>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Random.h"

namespace episodes {

// Plays one of the clips, picked at random (each can be picked), once over what the source plays;
// nothing without a source or clips.
inline void PlayRandomOneShot(engine::AudioSource* source,
                              const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
    if (source == nullptr || clips.empty()) {
        return;
    }
    source->PlayOneShot(
        clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

}  // namespace episodes
