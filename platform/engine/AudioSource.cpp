/*
 * Works out playback from the unscaled clock: the position is startPosition_ plus the time since
 * startedAt_. Play, UnPause and SetTime restart that count, while Pause folds the time played into
 * startPosition_. playing_ stays true after a clip runs out, so IsPlaying compares the elapsed
 * time with the clip's length. One-shots are timed apart, and Stop and Pause do not touch them.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::Play() {
    // A position set while stopped is where the clip starts; a source already playing starts over.
    if (playing_) {
        // Also taken for a paused source, so Play restarts it from 0 where UnPause would resume
        // it.
        startPosition_ = 0.0f;
    }
    playing_ = true;
    paused_ = false;
    startedAt_ = Time::UnscaledTime();
    ++playCount_;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot) {
    lastOneShot_ = std::move(oneShot);
    oneShotAt_ = Time::UnscaledTime();
    ++playCount_;
}

bool AudioSource::IsOneShotSounding() const {
    return lastOneShot_ && Time::UnscaledTime() - oneShotAt_ < lastOneShot_->length;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    startPosition_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) {
        return;
    }
    // Must come before paused_ is set, since GetTime then returns the old startPosition_. Paused 3
    // seconds into a 10 second clip, it stores 3, and UnPause counts on from there.
    startPosition_ = GetTime();
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    startedAt_ = Time::UnscaledTime();
}

float AudioSource::Elapsed() const {
    return startPosition_ + static_cast<float>(Time::UnscaledTime() - startedAt_);
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || paused_) {
        return false;
    }
    // A source without a clip plays nothing, but counts as told to play.
    return !clip || loop || Elapsed() < clip->length;
}

float AudioSource::GetTime() const {
    if (!playing_ || paused_) {
        return startPosition_;
    }
    const float length = ClipLength();
    const float elapsed = Elapsed();
    if (length <= 0.0f) {
        return 0.0f;
    }
    if (loop) {
        // With a 3 second clip, 7 seconds elapsed gives position 1.
        return std::fmod(elapsed, length);
    }
    // A clip that has ended stands at its start again.
    return elapsed < length ? elapsed : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    const float length = ClipLength();
    // Without a positive clip length every position becomes 0.
    startPosition_ = std::clamp(seconds, 0.0f, length > 0.0f ? length : 0.0f);
    startedAt_ = Time::UnscaledTime();
}

int AudioSource::GetTimeSamples() const {
    return clip ? static_cast<int>(static_cast<double>(GetTime()) * clip->frequency) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip || clip->frequency <= 0) {
        return;
    }
    SetTime(static_cast<float>(static_cast<double>(samples) / clip->frequency));
}

}  // namespace engine
