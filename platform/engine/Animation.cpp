/*
 * Play notes the scaled time, and IsPlaying compares against it when asked, so no per-frame update
 * is needed.
 */
#include "engine/Animation.h"

#include "engine/Time.h"

namespace engine {

void Animation::Awake() {
    if (playAutomatically) {
        Play();
    }
}

void Animation::Play() {
    playing_ = true;
    startedAt_ = Time::ScaledTime();
}

bool Animation::IsPlaying() const {
    return playing_ && (loop || Time::ScaledTime() - startedAt_ < clip.length);
}

}  // namespace engine
