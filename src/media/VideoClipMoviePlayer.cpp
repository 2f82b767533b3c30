/*
 * Prepares and plays a cinematic's video clip. Setup starts a routine that wires the video player
 * to a render texture, a copied image material and an audio source, waits for preparation and then
 * calls back. Play and Stop drive the playback and the canvas group's alpha. Stop keeps the
 * movie's resources; Clear or destruction releases them and gives the image its own material back.
 */
#include "media/VideoClipMoviePlayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

bool VideoClipMoviePlayer::IsMoviePathValid(const std::shared_ptr<::CinematicData>& data) {
    if (data && data->Clip) {
        return true;
    }
    const std::string name = data ? std::string(data->Name()) : std::string("null");
    engine::Log::Error("Video movie Clip is null on data \"" + name + "\"", data.get());
    return false;
}

void VideoClipMoviePlayer::Setup(const std::shared_ptr<::CinematicData>& data,
                                 std::function<void()> callback) {
    CinematicData = data;
    _callback = std::move(callback);
    StartRoutine(LoadMovie());
}

engine::Routine VideoClipMoviePlayer::LoadMovie() {
    const std::shared_ptr<::CinematicData> data = CinematicData;
    engine::VideoPlayer* video = VideoPlayer.Get();
    // On this path the callback is not called; the log entry is the only sign that the setup
    // ended.
    if (video == nullptr || !data) {
        engine::Log::Error("VideoClipMoviePlayer: no video playback to prepare the movie on", this);
        co_return;
    }
    video->source = engine::VideoSource::VideoClip;
    if (data->Clip) {
        video->clip = data->Clip;
    }
    // A Setup without a Clear in between reuses the texture.
    if (!_renderTexture) {
        _renderTexture = std::make_shared<engine::RenderTexture>(TextureWidth, TextureHeight, 24,
                                                                 engine::RenderTextureFormat::ARGB32);
        _renderTexture->SetName("MovieRenderTexture");
    }
    video->renderMode = engine::VideoRenderMode::RenderTexture;
    video->targetTexture = _renderTexture;

    if (engine::RawImage* image = MovieRawImage.Get()) {
        // Remembered only the first time, because on a repeated Setup the image already carries a
        // copy, which must not be taken for the original.
        if (!_hasMaterialCopy) {
            _originalMaterial = image->material;
            _hasMaterialCopy = true;
        }
        std::shared_ptr<engine::Material> copy;
        if (image->material) {
            copy = engine::Material::CopyOf(*image->material);
        } else {
            copy = std::make_shared<engine::Material>();
            copy->SetName("Default UI Material (Instance)");
        }
        // The movie is set on a copy so that other users of the original material do not show it
        // too.
        copy->mainTexture = _renderTexture;
        image->material = std::move(copy);
    }

    // Created once and kept for later cinematics. The mixer group is assigned only at creation,
    // while the volume is set anew from each cinematic's data.
    if (_audioSource.Get() == nullptr) {
        engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
        source->outputAudioMixerGroup = AudioMixerGroup;
        _audioSource = source;
    }
    _audioSource->volume = data->AudioVolume;
    video->audioOutputMode = engine::VideoAudioOutputMode::AudioSource;
    video->controlledAudioTrackCount = 1;
    video->EnableAudioTrack(0, true);
    video->SetTargetAudioSource(0, _audioSource.Get());
    video->SetDirectAudioVolume(0, data->AudioVolume);

    video->Prepare();
    while (!video->IsPrepared()) {
        co_await engine::NextFrame{};
        // The component may be destroyed while the routine waits, so the pointer is fetched again
        // after each frame, and the routine ends quietly if it is gone.
        video = VideoPlayer.Get();
        if (video == nullptr) {
            co_return;
        }
    }
    // Reached only with a prepared video. The copy stays callable even if the callback replaces
    // _callback by starting another Setup.
    if (const std::function<void()> callback = _callback) {
        callback();
    }
}

void VideoClipMoviePlayer::Play(const std::shared_ptr<::CinematicData>&) {
    if (engine::VideoPlayer* video = VideoPlayer.Get()) {
        video->Play();
    }
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->alpha = 1.0f;
    }
}

void VideoClipMoviePlayer::Stop() {
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->alpha = 0.0f;
    }
    if (engine::VideoPlayer* video = VideoPlayer.Get()) {
        video->Stop();
    }
}

void VideoClipMoviePlayer::Clear() {
    // Deals with a texture set directly on the image; the movie's own render texture hangs on the
    // material and is released below.
    if (engine::RawImage* image = MovieRawImage.Get(); image != nullptr && image->texture) {
        image->texture->Release();
        image->texture.reset();
    }
    CinematicData.reset();
    ReleaseMovieTextures();
}

// Can be called repeatedly, since each part is skipped once released. The video player and the
// image let go of the render texture before it is released, so neither is left using a released
// one.
void VideoClipMoviePlayer::ReleaseMovieTextures() {
    if (engine::VideoPlayer* video = VideoPlayer.Get()) {
        video->targetTexture.reset();
    }
    // A flag is used instead of testing the pointer, because the image may have had no material,
    // and then null is the value to restore.
    if (_hasMaterialCopy) {
        if (engine::RawImage* image = MovieRawImage.Get()) {
            image->material = _originalMaterial;
        }
        _originalMaterial.reset();
        _hasMaterialCopy = false;
    }
    if (_renderTexture) {
        _renderTexture->Release();
        _renderTexture.reset();
    }
}

// Covers a player destroyed without a Clear; after a Clear there is nothing left to release.
void VideoClipMoviePlayer::OnDestroy() {
    ReleaseMovieTextures();
}

void VideoClipMoviePlayer::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using Player = VideoClipMoviePlayer;
    engine::TypeRegistry::Component<Player>("VideoClipMoviePlayer")
        .Base<AbstractMoviePlayer>()
        .Field("VideoPlayer", &Player::VideoPlayer)
        .Field("AudioMixerGroup", &Player::AudioMixerGroup)
        .Field("MovieRawImage", &Player::MovieRawImage)
        .Field("CanvasGroup", &Player::CanvasGroup);
}
