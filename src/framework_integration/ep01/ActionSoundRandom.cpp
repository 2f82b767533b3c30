#include "framework_integration/ep01/ActionSoundRandom.h"

#include "engine/AudioSource.h"
#include "engine/Object.h"
#include "engine/Random.h"

namespace Qv_Episode01 {

ActionSoundRandom::ActionSoundRandom() {
    category = 13;
    isDisplayed = true;
    title = "Play Random";
    description = "Triggers a Sound object to start playing. Can be used to fade sounds in or out.";
}

float ActionSoundRandom::Run() {
    FrameworkSound* sound = soundObject.Get();
    if (sound == nullptr) {
        return 0.0f;
    }
    // Drawn on every call, skips included.
    audioClip = AudioClips.empty() ? nullptr
                                   : AudioClips[static_cast<std::size_t>(
                                         engine::Random::Range(0, static_cast<int>(AudioClips.size())))];
    const bool starts = soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn;
    if (starts && ignoreIfPlaying && (audioClip ? sound->IsPlaying(audioClip) : sound->IsPlaying())) {
        return 0.0f;
    }
    if (starts && audioClip) {
        if (engine::AudioSource* source = sound->GetAudioSource()) {
            source->clip = audioClip;
        }
    }
    if (starts && sound->soundType == FrameworkSound::SoundType::Music) {
        for (FrameworkSound* other : engine::Object::FindObjectsOfType<FrameworkSound>()) {
            other->EndOldMusic(sound);
        }
    }
    switch (soundAction) {
        case SoundAction::Play:
            sound->Play(loop);
            break;
        case SoundAction::FadeIn:
            fadeTime == 0.0f ? sound->Play(loop) : sound->FadeIn(fadeTime, loop);
            break;
        case SoundAction::FadeOut:
            fadeTime == 0.0f ? sound->Stop() : sound->FadeOut(fadeTime);
            break;
        case SoundAction::Stop:
            sound->Stop();
            if (affectChildren) {
                engine::GameObject* object = sound->GetGameObject();
                for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                    if (auto* child = object->Child(i)->GetComponent<FrameworkSound>()) {
                        child->Stop();
                    }
                }
            }
            break;
    }
    return 0.0f;
}

}  // namespace Qv_Episode01
