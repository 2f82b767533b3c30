/*
 * Plays a movie file on a raw image with a video player component that it adds to its own object.
 * Awake builds the whole chain of file, video player, render texture, material copy and image, and
 * begins preparing; Start plays at once if asked to. The public methods reach the video player
 * through a reference and tolerate its absence, while _isPlaying and _volume hold the requested
 * state. Destruction gives the image its default material back and releases the texture.
 */
#include "media/VideoPlayerExtension.h"

#include <filesystem>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"

void VideoPlayerExtension::Awake() {
    engine::RawImage* image = RawImageVideoHolder.Get();
    if (image != nullptr) {
        // The image's own texture and material are replaced first, so the copy made further down
        // derives from DefaultVideoMaterial.
        image->texture.reset();
        image->material = DefaultVideoMaterial;
    }
    engine::VideoPlayer* video = GetGameObject()->AddComponent<engine::VideoPlayer>();
    _videoPlayer = video;
    _renderTexture =
        std::make_shared<engine::RenderTexture>(1920, 1080, 24, engine::RenderTextureFormat::ARGB32);
    _renderTexture->SetName("VideoRenderTexture");
    video->renderMode = engine::VideoRenderMode::RenderTexture;
    video->targetTexture = _renderTexture;
    // Playback is left to Start and PlayVideo.
    video->playOnAwake = false;
    video->isLooping = IsLooping;
    video->source = engine::VideoSource::Url;
    // An absolute SwitchPS4MoviePath would replace the streaming-assets folder, as path joining
    // does, so it should be relative.
    const std::string path =
        (std::filesystem::path(engine::Application::StreamingAssetsPath()) / SwitchPS4MoviePath).string();
    video->url =
        engine::Application::Platform() == engine::RuntimePlatform::WindowsEditor ? path : "file://" + path;
    // The render texture goes on a copy, since writing it into DefaultVideoMaterial would change
    // every user of that shared material. Without a default material an empty one is made.
    if (image != nullptr) {
        _materialCopy = image->material ? engine::Material::CopyOf(*image->material)
                                        : std::make_shared<engine::Material>();
        _materialCopy->mainTexture = _renderTexture;
        image->material = _materialCopy;
    }
    // The listener holds a reference it can test, not a bare this, so an event that arrives after
    // this component is gone does nothing.
    const engine::Ref<VideoPlayerExtension> self(this);
    video->loopPointReached.AddListener([self] {
        if (VideoPlayerExtension* extension = self.Get()) {
            extension->OnLoopPointReached.Invoke();
        }
    });
    // With audio disabled no audio source is added at all; otherwise track 0 is routed to one made
    // for this video.
    if (DisableAudio) {
        video->audioOutputMode = engine::VideoAudioOutputMode::None;
    } else {
        engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
        video->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
        video->controlledAudioTrackCount = 1;
        video->EnableAudioTrack(0, true);
        video->SetTargetAudioSource(0, source);
    }
    // Preparation continues after Awake returns; IsVideoPrepared tells when it is done.
    video->Prepare();
}

void VideoPlayerExtension::Start() {
    // Replaces any volume set before Start and has to come before PlayVideo, which applies it.
    _volume = DisableAudio ? 0 : 100;
    engine::Log::Error("VideoPlayerExtension: " +
                       std::string(engine::RuntimePlatformName(engine::Application::Platform())));
    // _isPlaying is already true here if PlayVideo was called before Start; playing again then
    // applies the volume chosen above.
    if (PlayWhenCreated || _isPlaying) {
        PlayVideo();
    }
}

void VideoPlayerExtension::PlayVideo() {
    if (engine::VideoPlayer* video = _videoPlayer.Get()) {
        video->Play();
    }
    engine::Log::Error("VideoPlayerExtension: PlayVideo()");
    // Applies the remembered volume each time playback starts, including one set while there was
    // no video player.
    SetVolume(_volume);
    _isPlaying = true;
}

void VideoPlayerExtension::PauseVideo() {
    if (engine::VideoPlayer* video = _videoPlayer.Get()) {
        video->Pause();
    }
    engine::Log::Error("VideoPlayerExtension: PauseVideo()");
    _isPlaying = false;
}

void VideoPlayerExtension::StopVideo() {
    if (engine::VideoPlayer* video = _videoPlayer.Get()) {
        video->Stop();
    }
    _isPlaying = false;
}

void VideoPlayerExtension::SetVolume(int volume) {
    // Stored even without a video player, so the next PlayVideo can apply it.
    _volume = volume;
    if (engine::VideoPlayer* video = _videoPlayer.Get()) {
        video->SetDirectAudioVolume(0, static_cast<float>(volume));
    }
}

bool VideoPlayerExtension::IsVideoPrepared() const {
    const engine::VideoPlayer* video = _videoPlayer.Get();
    return video != nullptr && video->IsPrepared();
}

// Enabling the component again does not resume the movie by itself; that takes another PlayVideo.
void VideoPlayerExtension::OnDisable() {
    StopVideo();
}

void VideoPlayerExtension::OnDestroy() {
    // The image is reset only while it still shows this component's copy, so a material that
    // something else has put there since is left alone.
    if (engine::RawImage* image = RawImageVideoHolder.Get();
        image != nullptr && image->material == _materialCopy) {
        image->material = DefaultVideoMaterial;
    }
    _materialCopy.reset();
    // The texture is missing if Awake never ran.
    if (_renderTexture) {
        _renderTexture->Release();
        _renderTexture.reset();
    }
}

void VideoPlayerExtension::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using Extension = VideoPlayerExtension;
    engine::TypeRegistry::Component<Extension>("VideoPlayerExtension")
        .Field("SwitchPS4MoviePath", &Extension::SwitchPS4MoviePath)
        .Field("PlayWhenCreated", &Extension::PlayWhenCreated)
        .Field("IsLooping", &Extension::IsLooping)
        .Field("DisableAudio", &Extension::DisableAudio)
        .Field("DefaultVideoMaterial", &Extension::DefaultVideoMaterial)
        .Field("PS4VideoMaterial", &Extension::PS4VideoMaterial)
        .Field("SwitchVideoMaterial", &Extension::SwitchVideoMaterial)
        .Field("RawImageVideoHolder", &Extension::RawImageVideoHolder)
        .Field("OnLoopPointReached", &Extension::OnLoopPointReached)
        .Operation("PlayVideo", &Extension::PlayVideo)
        .Operation("PauseVideo", &Extension::PauseVideo)
        .Operation("StopVideo", &Extension::StopVideo)
        .Operation("SetVolume", &Extension::SetVolume)
        .Operation("SetVideoLooping", &Extension::SetVideoLooping)
        .Operation("CropVideo", &Extension::CropVideo);
}
