/*
 * Keeps the global volume in one function-local static that starts at 1; SetVolume stores its
 * value unclamped.
 */
#include "engine/AudioListener.h"

#include "engine/ClassState.h"

namespace engine {

namespace {

ClassState<float>& ListenerVolume() {
    static ClassState<float> volume{1.0f};
    return volume;
}

}  // namespace

float AudioListener::Volume() {
    return ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    ListenerVolume() = volume;
}

}  // namespace engine
