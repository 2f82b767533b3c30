#pragma once

#include <memory>

#include "engine/AudioClip.h"
#include "engine/AudioMixerGroup.h"
#include "engine/Component.h"

namespace engine {

// Plays a clip on its object. Headless runs keep the time only: a clip plays from Play until its length
// of unscaled time has passed (always, when it loops), or until Stop; a pause holds its position.
// Its sound goes to the output mixer group when one is set.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip from the position set since the last play or stop (the start otherwise).
    void Play();
    // Plays the clip once over whatever the source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    float ClipLength() const { return clip ? clip->length : 0.0f; }

    // The playing position in seconds and in samples of the clip.
    float GetTime() const;
    void SetTime(float seconds);
    int GetTimeSamples() const;
    void SetTimeSamples(int samples);

    // How often Play and PlayOneShot were called, for the headless build's tests and reports.
    int PlayCount() const { return playCount_; }
    const std::shared_ptr<AudioClip>& LastOneShot() const { return lastOneShot_; }
    // Whether the last one-shot is still sounding: its clip's length of unscaled time has not passed.
    bool IsOneShotSounding() const;

protected:
    void Awake() override;

private:
    float Elapsed() const;

    std::shared_ptr<AudioClip> lastOneShot_;
    double oneShotAt_ = 0.0;  // unscaled time of the last one-shot
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0.0;      // unscaled time of the last start or resume
    float startPosition_ = 0.0f;  // position at that moment, or the held one while paused or stopped
    int playCount_ = 0;
};

}  // namespace engine
