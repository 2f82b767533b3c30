/*
 * Plays the component's clip as a one-shot on a source that Start takes from the object itself
 * when the field names none; if neither gives a source, the operation does nothing.
 */
#include "episodes/audio/ep01/PlaySound.h"

#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void PlaySound::RegisterType() {
    engine::TypeRegistry::Component<PlaySound>("VTL_Episode01.PlaySound")
        .Field("Clip", &PlaySound::Clip)
        .Field("AudioSource", &PlaySound::AudioSource)
        .Operation("PlayOneShot", &PlaySound::PlayOneShot);
}

void PlaySound::Start() {
    if (AudioSource.Get() == nullptr) {
        AudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    }
}

void PlaySound::PlayOneShot() {
    if (engine::AudioSource* source = AudioSource.Get()) {
        source->PlayOneShot(Clip);
    }
}

}  // namespace VTL_Episode01
