/*
 * Plays a video as a clock over its description: no picture is decoded, and a line of text with
 * the name and time is drawn to the target texture. Prepare opens the clip and Update counts down
 * its preparation frames, then advances the time and reports each end through loopPointReached.
 * Play may come before preparation is done; the wish is remembered and met by Update. Stop returns
 * everything to idle, so the next Play opens the source again. Settings of audio tracks are stored
 * separately and survive Stop.
 */
#include "engine/VideoPlayer.h"

#include <filesystem>

#include "engine/AudioSource.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Resources.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Bounds how far a setter can grow the track list; indices 0 to 63 are accepted.
constexpr int kMaxAudioTracks = 64;
constexpr std::string_view kFileScheme = "file://";

}  // namespace

std::shared_ptr<VideoClip> VideoPlayer::Open() {
    if (source == VideoSource::VideoClip) {
        if (!clip) {
            Log::Error("VideoPlayer: no video clip to play", this);
        }
        return clip;
    }
    const std::string path = url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : url;
    const base::Result<std::string> text = FileSystem::ReadText(path);
    if (!text) {
        Log::Error("VideoPlayer: cannot open \"" + url + "\": " + text.Message(), this);
        return nullptr;
    }
    Status status = Status::Ok();
    auto asset =
        Resources::ReadAsset(*text, ".json", std::filesystem::path(path).stem().string(), path, status);
    // Null both when reading failed and when the file holds another kind of asset; the status
    // tells the two apart in the message.
    auto opened = std::dynamic_pointer_cast<VideoClip>(asset);
    if (!opened) {
        Log::Error("VideoPlayer: \"" + url + "\" is not a video: " +
                       (status ? std::string("it holds no video clip") : status.Message()),
                   this);
    }
    return opened;
}

void VideoPlayer::Prepare() {
    // Once preparation has begun, changes to the source, clip or url have no effect until Stop.
    if (state_ != State::Idle) {
        return;
    }
    opened_ = Open();
    // The state stays idle after a failed open, so a later call tries again.
    if (!opened_) {
        return;
    }
    state_ = State::Preparing;
    framesToPrepare_ = opened_->prepareFrames;
    // A clip that needs no frames is ready at once, which lets Play start it in the same call.
    if (framesToPrepare_ <= 0) {
        state_ = State::Prepared;
    }
}

void VideoPlayer::Play() {
    paused_ = false;
    Prepare();
    if (state_ == State::Prepared) {
        playing_ = true;
        // Shows the current time at once, without waiting for the next Update.
        Draw();
    } else {
        // Set only if preparation is under way; after a failed open nothing is left pending.
        playWhenPrepared_ = state_ == State::Preparing;
    }
}

void VideoPlayer::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
    // Also cancels a start that was waiting for preparation. The preparation itself goes on.
    playWhenPrepared_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    paused_ = false;
    playWhenPrepared_ = false;
    time_ = 0.0;
    state_ = State::Idle;
    opened_.reset();
}

void VideoPlayer::Start() {
    if (playOnAwake) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    // The countdown moves only while preparing. With prepareFrames 2, the second Update reaches 0
    // and, if Play was called, also advances the time in that same frame.
    if (state_ == State::Preparing && --framesToPrepare_ <= 0) {
        state_ = State::Prepared;
        if (playWhenPrepared_) {
            playWhenPrepared_ = false;
            playing_ = true;
        }
    }
    if (!playing_ || !opened_) {
        return;
    }
    // Unscaled time keeps the video running when the game's time scale is 0.
    time_ += Time::UnscaledDeltaTime();
    if (time_ >= opened_->length) {
        // Looping carries the excess over: a 10 second clip at 10.02 goes on from 0.02. One length
        // is taken off per Update. A clip of zero length is never looped, as it would end again
        // every frame.
        if (isLooping && opened_->length > 0.0f) {
            time_ -= opened_->length;
        } else {
            time_ = opened_->length;
            playing_ = false;
        }
        Draw();
        // Called after the time and playing flag are settled, so a handler may call Stop or Play
        // without being overwritten. Returning right after matters too, since Stop drops the
        // opened clip.
        loopPointReached.Invoke();
        return;
    }
    Draw();
}

void VideoPlayer::Draw() {
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture && opened_) {
        // Written into a kept line, so that a playing video allocates nothing once its first frame is drawn.
        frame_.assign("video \"").append(opened_->Name()).append("\" at ").append(FormatFixed(time_, 2));
        targetTexture->Draw(frame_);
    }
}

VideoPlayer::AudioTrack* VideoPlayer::Track(int track) {
    if (track < 0 || track >= kMaxAudioTracks) {
        return nullptr;
    }
    if (static_cast<std::size_t>(track) >= tracks_.size()) {
        // Setting track 3 on an empty list creates tracks 0 to 3, the others with defaults.
        // Resizing may move the tracks, so use the returned pointer at once.
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    }
    return &tracks_[static_cast<std::size_t>(track)];
}

// Reading never grows the list; a track that was never set gives null, and the getters then answer
// with a default.
const VideoPlayer::AudioTrack* VideoPlayer::Track(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) {
        return nullptr;
    }
    return &tracks_[static_cast<std::size_t>(track)];
}

void VideoPlayer::EnableAudioTrack(int track, bool enabled) {
    if (AudioTrack* t = Track(track)) {
        t->enabled = enabled;
    }
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    const AudioTrack* t = Track(track);
    // A track nobody has configured counts as enabled, and so does an index out of range.
    return t == nullptr || t->enabled;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* target) {
    if (AudioTrack* t = Track(track)) {
        t->target = target;
    }
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    const AudioTrack* t = Track(track);
    return t != nullptr ? t->target.Get() : nullptr;
}

void VideoPlayer::SetDirectAudioVolume(int track, float volume) {
    if (AudioTrack* t = Track(track)) {
        t->volume = volume;
    }
}

float VideoPlayer::GetDirectAudioVolume(int track) const {
    const AudioTrack* t = Track(track);
    // Full volume is the answer for a track that was never set.
    return t != nullptr ? t->volume : 1.0f;
}

}  // namespace engine
