#pragma once

#include <memory>

#include "adventure/FrameworkAction.h"
#include "adventure/FrameworkSound.h"
#include "engine/AudioClip.h"
#include "engine/EnumRange.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace adventure {

// The step that plays, fades or stops a sound object.
template <class E>
class FrameworkSoundAction : public FrameworkAction<E> {
public:
    using typename FrameworkAction<E>::Parameters;

    enum class SoundAction { Play = 0, FadeIn = 1, FadeOut = 2, Stop = 3 };
    friend constexpr engine::EnumRange<SoundAction> EnumRangeOf(SoundAction) {
        return {SoundAction::Play, SoundAction::Stop};
    }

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
        if (sound == nullptr || KeepsWhatIsPlaying(*sound)) {
            return 0.0f;
        }
        if (Starts() && audioClip) {
            if (engine::AudioSource* source = sound->GetAudioSource()) {
                source->clip = audioClip;
            } else {
                sound->clip = audioClip;
            }
        }
        Perform(*sound);
        return 0.0f;
    }

    // A skipped one-shot sound is not played.
    void Skip() override {
        if (soundAction == SoundAction::FadeOut || soundAction == SoundAction::Stop || loop) {
            Run();
        }
    }

protected:
    bool Starts() const { return soundAction == SoundAction::Play || soundAction == SoundAction::FadeIn; }

    // With ignoreIfPlaying, a start leaves a sound that already plays its clip (or, without a clip to
    // play, that plays at all) as it is.
    bool KeepsWhatIsPlaying(const FrameworkSound<E>& sound) const {
        return Starts() && ignoreIfPlaying && (audioClip ? sound.IsPlaying(audioClip) : sound.IsPlaying());
    }

    // Plays, fades or stops the sound as the step says; a stop with affectChildren also stops the sounds of
    // the object's direct children.
    void Perform(FrameworkSound<E>& sound) const {
        switch (soundAction) {
            case SoundAction::Play:
                sound.Play(loop);
                break;
            case SoundAction::FadeIn:
                fadeTime == 0.0f ? sound.Play(loop) : sound.FadeIn(fadeTime, loop);
                break;
            case SoundAction::FadeOut:
                fadeTime == 0.0f ? sound.Stop() : sound.FadeOut(fadeTime);
                break;
            case SoundAction::Stop:
                sound.Stop();
                if (affectChildren) {
                    engine::GameObject* object = sound.GetGameObject();
                    for (std::size_t i = 0; i < object->ChildCount(); ++i) {
                        if (auto* child = object->Child(i)->template GetComponent<FrameworkSound<E>>()) {
                            child->Stop();
                        }
                    }
                }
                break;
        }
    }
};

}  // namespace adventure
