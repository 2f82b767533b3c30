#pragma once

#include <memory>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkSound.h"
#include "engine/AudioClip.h"
#include "engine/Ref.h"

namespace adventure {

// The step that plays, fades or stops a sound object.
template <class E>
class FrameworkSoundAction : public FrameworkAction<E> {
public:
    using typename FrameworkAction<E>::Parameters;

    enum class SoundAction { Play = 0, FadeIn = 1, FadeOut = 2, Stop = 3 };

    int constantID = 0;
    int parameterID = -1;
    engine::Ref<FrameworkSound<E>> soundObject;
    std::shared_ptr<engine::AudioClip> audioClip;
    float fadeTime = 0.0f;
    bool loop = false;
    bool ignoreIfPlaying = false;
    SoundAction soundAction = SoundAction::Play;
    bool affectChildren = false;

    void AssignValues(Parameters& parameters) override {
        soundObject = this->AssignFile(parameters, parameterID, constantID, soundObject.Get());
    }

    float Run() override {
        FrameworkSound<E>* sound = soundObject.Get();
        if (sound == nullptr) {
            return 0.0f;
        }
        const bool starts = soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn;
        if (starts && ignoreIfPlaying && (audioClip ? sound->IsPlaying(audioClip) : sound->IsPlaying())) {
            return 0.0f;
        }
        if (starts && audioClip) {
            if (engine::AudioSource* source = sound->GetAudioSource()) {
                source->clip = audioClip;
            } else {
                sound->clip = audioClip;
            }
        }
        switch (soundAction) {
            case SoundAction::Play:
                sound->Play(loop);
                break;
            case SoundAction::FadeIn:
                fadeTime > 0.0f ? sound->FadeIn(fadeTime, loop) : sound->Play(loop);
                break;
            case SoundAction::FadeOut:
                fadeTime > 0.0f ? sound->FadeOut(fadeTime) : sound->Stop();
                break;
            case SoundAction::Stop:
                sound->Stop();
                break;
        }
        return 0.0f;
    }

    // A skipped one-shot sound is not played.
    void Skip() override {
        if (soundAction == SoundAction::FadeOut || soundAction == SoundAction::Stop || loop) {
            Run();
        }
    }
};

}  // namespace adventure
