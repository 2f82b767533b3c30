#include "engine/AudioSource.h"

#include "engine/Time.h"

namespace engine {

void AudioSource::Play() {
    playing_ = clip != nullptr;
    startedAt_ = Time::UnscaledTime();
}

void AudioSource::Stop() {
    playing_ = false;
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !clip) {
        return false;
    }
    return loop || Time::UnscaledTime() - startedAt_ < clip->length;
}

}  // namespace engine
