#pragma once

#include <memory>

#include "adventure/FrameworkSeams.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/Ref.h"

namespace adventure {

// A sound object of the copy: what it plays, whether it loops, and whether it lives on when the scene
// changes. It plays through the audio source on its object; a sound without one keeps only whether it
// was told to play.
template <class E>
class FrameworkSound : public engine::Component {
public:
    enum class SoundType { SFX = 0, Music = 1, Other = 2 };
    friend constexpr engine::EnumRange<SoundType> EnumRangeOf(SoundType) {
        return {SoundType::SFX, SoundType::Other};
    }

    SoundType soundType = SoundType::SFX;
    bool surviveSceneChange = false;
    // The clip it plays when it has no audio source, and the one it gives a source that has none.
    std::shared_ptr<engine::AudioClip> clip;

    // The audio source on the sound's object; nothing when it has none.
    engine::AudioSource* GetAudioSource() const {
        return GetGameObject() != nullptr ? GetGameObject()->template GetComponent<engine::AudioSource>()
                                          : nullptr;
    }
    std::shared_ptr<engine::AudioClip> GetClip() const {
        const engine::AudioSource* source = GetAudioSource();
        return source != nullptr ? source->clip : clip;
    }

    void Play(bool loop = false) {
        loop_ = loop;
        if (engine::AudioSource* source = GetAudioSource()) {
            source->loop = loop;
            source->Play();
            return;
        }
        playing_ = true;
    }
    // Starts the new clip at a sample of it (on the audio source; a sound without one keeps no position).
    void Play(const std::shared_ptr<engine::AudioClip>& newClip, bool loop, int startSample) {
        engine::AudioSource* source = GetAudioSource();
        if (source == nullptr) {
            clip = newClip;
            Play(loop);
            return;
        }
        source->clip = newClip;
        Play(loop);
        if (startSample > 0) {
            source->SetTimeSamples(startSample);
        }
    }
    void FadeIn(float fadeTime, bool loop) {
        (void)fadeTime;
        Play(loop);
    }
    void FadeOut(float fadeTime) {
        (void)fadeTime;
        Stop();
    }
    void Stop() {
        playing_ = false;
        if (engine::AudioSource* source = GetAudioSource()) {
            source->Stop();
        }
    }
    bool IsPlaying() const {
        const engine::AudioSource* source = GetAudioSource();
        return source != nullptr ? source->IsPlaying() : playing_;
    }
    bool IsPlaying(const std::shared_ptr<engine::AudioClip>& playingClip) const {
        return IsPlaying() && GetClip() == playingClip;
    }
    bool IsLooping() const { return loop_; }
    // The length of the clip it holds, in seconds.
    float GetClipDuration() const {
        const auto current = GetClip();
        return current ? current->length : 0.0f;
    }
    // Music stops when another music sound starts.
    void EndOldMusic(const FrameworkSound* newSound) {
        if (soundType == SoundType::Music && newSound != this) {
            Stop();
        }
    }

protected:
    void Awake() override {
        if (engine::AudioSource* source = GetAudioSource(); source != nullptr && !source->clip) {
            source->clip = clip;
        }
        if constexpr (E::keepsSurvivingSoundsOnAwake) {
            KeepIfSurviving();
        }
    }
    void Start() override {
        if constexpr (!E::keepsSurvivingSoundsOnAwake) {
            KeepIfSurviving();
        }
    }

private:
    void KeepIfSurviving() {
        if (surviveSceneChange) {
            FrameworkSeams<E>::Get().makePersistent(*GetGameObject()->Root());
        }
    }

    bool playing_ = false;
    bool loop_ = false;
};

}  // namespace adventure
