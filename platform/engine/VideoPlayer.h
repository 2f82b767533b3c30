#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/EnumRange.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/VideoClip.h"

namespace engine {

class AudioSource;

enum class VideoSource { VideoClip = 0, Url = 1 };
constexpr EnumRange<VideoSource> EnumRangeOf(VideoSource) {
    return {VideoSource::VideoClip, VideoSource::Url};
}
enum class VideoRenderMode {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};
constexpr EnumRange<VideoRenderMode> EnumRangeOf(VideoRenderMode) {
    return {VideoRenderMode::CameraFarPlane, VideoRenderMode::APIOnly};
}
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2, APIOnly = 3 };
constexpr EnumRange<VideoAudioOutputMode> EnumRangeOf(VideoAudioOutputMode) {
    return {VideoAudioOutputMode::None, VideoAudioOutputMode::APIOnly};
}

// Plays a video clip, or the video file at a URL ("file://" and a path), on its object, from its start when
// playOnAwake is set. Playing needs the
// video prepared first: preparing takes the clip's prepareFrames frames, and Play before that prepares and
// then plays. The video runs in unscaled time, so it goes on while the time scale is 0; in render-texture
// mode every frame draws "video \"<clip>\" at <seconds>" into the target texture. At the clip's end the
// loop point is raised and the video starts again (looping) or stops. Headless runs play no sound: the
// audio tracks keep their routing and volumes only.
class VideoPlayer : public Component {
public:
    VideoSource source = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clip;
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;
    std::shared_ptr<RenderTexture> targetTexture;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::Direct;
    int controlledAudioTrackCount = 1;
    EventList<> loopPointReached;

    // A URL that names no readable video logs an error, and the video never becomes prepared.
    void Prepare();
    bool IsPrepared() const { return state_ == State::Prepared; }
    void Play();
    void Pause();
    // Stops and drops the prepared video: the next Play prepares it again.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    // Seconds since the start of the clip.
    double Time() const { return time_; }

    void EnableAudioTrack(int track, bool enabled);
    bool IsAudioTrackEnabled(int track) const;
    void SetTargetAudioSource(int track, AudioSource* target);
    AudioSource* GetTargetAudioSource(int track) const;
    void SetDirectAudioVolume(int track, float volume);
    float GetDirectAudioVolume(int track) const;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Idle, Preparing, Prepared };
    struct AudioTrack {
        bool enabled = true;
        Ref<AudioSource> target;
        float volume = 1.0f;
    };

    std::shared_ptr<VideoClip> Open();
    AudioTrack* Track(int track);
    const AudioTrack* Track(int track) const;
    void Draw();

    State state_ = State::Idle;
    std::shared_ptr<VideoClip> opened_;
    int framesToPrepare_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
    std::vector<AudioTrack> tracks_;
    std::string frame_;  // the line last drawn into the target texture
};

}  // namespace engine
