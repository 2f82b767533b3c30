/*
 * Passes each call on to PlayRandomOneShot, which draws afresh every time, so the same clip can
 * play twice in a row; a missing source or an empty list plays nothing.
 */
#include "episodes/audio/RandomAudioClipPlayer.h"

#include "engine/TypeBuilder.h"
#include "episodes/audio/OneShot.h"

void RandomAudioClipPlayer::RegisterType() {
    engine::TypeRegistry::Component<RandomAudioClipPlayer>("RandomAudioClipPlayer")
        .Field("AudioClips", &RandomAudioClipPlayer::AudioClips)
        .Field("AudioSource", &RandomAudioClipPlayer::AudioSource)
        .Operation("PlayRandomAudioClip", &RandomAudioClipPlayer::PlayRandomAudioClip);
}

void RandomAudioClipPlayer::PlayRandomAudioClip() {
    episodes::PlayRandomOneShot(AudioSource.Get(), AudioClips);
}
