#pragma once

#include <memory>

#include "adventure/FrameworkSeams.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/EnumRange.h"

namespace adventure {

// A sound object of the copy: what it plays, whether it loops, and whether it lives on when
// the scene changes. Without an audio back-end the clip's duration is not known (0).
template <class E>
class FrameworkSound : public engine::Component {
public:
    enum class SoundType { SFX = 0, Music = 1, Other = 2 };
    friend constexpr engine::EnumRange<SoundType> EnumRangeOf(SoundType) {
        return {SoundType::SFX, SoundType::Other};
    }

    SoundType soundType = SoundType::SFX;
    bool surviveSceneChange = false;
    std::shared_ptr<engine::Asset> clip;

    void Play(bool loop = false) {
        playing_ = true;
        loop_ = loop;
    }
    void Play(const std::shared_ptr<engine::Asset>& newClip, bool loop, int startSample) {
        (void)startSample;
        clip = newClip;
        Play(loop);
    }
    void FadeIn(float fadeTime, bool loop) {
        (void)fadeTime;
        Play(loop);
    }
    void FadeOut(float fadeTime) {
        (void)fadeTime;
        Stop();
    }
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::shared_ptr<engine::Asset>& playingClip) const {
        return playing_ && clip == playingClip;
    }
    bool IsLooping() const { return loop_; }
    float GetClipDuration() const { return 0.0f; }
    // Music stops when another music sound starts.
    void EndOldMusic(const FrameworkSound* newSound) {
        if (soundType == SoundType::Music && newSound != this) {
            Stop();
        }
    }

protected:
    void Awake() override {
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
