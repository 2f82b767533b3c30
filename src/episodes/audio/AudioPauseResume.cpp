/*
 * Offers Pause and Resume as operations a scene can call on one audio source, which Awake settles
 * beforehand.
 */
#include "episodes/audio/AudioPauseResume.h"

#include <string>

#include "engine/Log.h"
#include "engine/TypeBuilder.h"

void AudioPauseResume::RegisterType() {
    engine::TypeRegistry::Component<AudioPauseResume>("AudioPauseResume")
        .Field("AudioSource", &AudioPauseResume::AudioSource)
        .Operation("Pause", &AudioPauseResume::Pause)
        .Operation("Resume", &AudioPauseResume::Resume);
}

void AudioPauseResume::Awake() {
    // A source set in the scene is kept; the object's own is only the fallback.
    if (AudioSource.Get() == nullptr) {
        AudioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    }
}

void AudioPauseResume::Pause() {
    // Logged before the source is looked up, so the call shows in the log even when there is no
    // source to pause.
    engine::Log::Info("Pause " + GetGameObject()->GetName(), this);
    if (engine::AudioSource* source = AudioSource.Get()) {
        source->Pause();
    }
}

void AudioPauseResume::Resume() {
    engine::Log::Info("Resume " + GetGameObject()->GetName(), this);
    if (engine::AudioSource* source = AudioSource.Get()) {
        source->UnPause();
    }
}
