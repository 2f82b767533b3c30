/*
 * Keeps an index to the clip that is due and moves it on after each play.
 */
#include "episodes/audio/SequentialAudioClipPlayer.h"

#include "engine/TypeBuilder.h"

void SequentialAudioClipPlayer::RegisterType() {
    engine::TypeRegistry::Component<SequentialAudioClipPlayer>("SequentialAudioClipPlayer")
        .Field("AudioClips", &SequentialAudioClipPlayer::AudioClips)
        .Field("AudioSource", &SequentialAudioClipPlayer::AudioSource)
        .Operation("PlayNextAudioClip", &SequentialAudioClipPlayer::PlayNextAudioClip);
}

void SequentialAudioClipPlayer::PlayNextAudioClip() {
    engine::AudioSource* source = AudioSource.Get();
    // The check for an empty list also protects the remainder below from a division by zero.
    if (AudioClips.empty() || source == nullptr) {
        return;
    }
    source->PlayOneShot(AudioClips[static_cast<std::size_t>(_audioClipIndex)]);
    // With three clips the index runs 0, 1, 2, 0. It does not move when a call returns early.
    _audioClipIndex = (_audioClipIndex + 1) % static_cast<int>(AudioClips.size());
}
