/*
 * Plays the component's clip as a one-shot on the source set in its field, with no lookup on its
 * own object; without a source the operation does nothing.
 */
#include "episodes/audio/ep01/PlaySoundOnce.h"

#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void PlaySoundOnce::RegisterType() {
    engine::TypeRegistry::Component<PlaySoundOnce>("VTL_Episode01.PlaySoundOnce")
        .Field("audioClip", &PlaySoundOnce::audioClip)
        .Field("audioSource", &PlaySoundOnce::audioSource)
        .Operation("PlaySoundOncePling", &PlaySoundOnce::PlaySoundOncePling);
}

void PlaySoundOnce::PlaySoundOncePling() {
    if (engine::AudioSource* source = audioSource.Get()) {
        source->PlayOneShot(audioClip);
    }
}

}  // namespace VTL_Episode01
