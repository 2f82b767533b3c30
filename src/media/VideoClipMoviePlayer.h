#pragma once

#include <functional>
#include <memory>

#include "engine/AudioMixerGroup.h"
#include "engine/AudioSource.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/Routine.h"
#include "engine/VideoPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "media/AbstractMoviePlayer.h"

// Plays a cinematic's clip through the engine's video playback into a 1920x1080 render texture that a raw
// image shows, with its sound through an audio source on a mixer group. The render texture and the raw
// image's material copy belong to one cinematic: they are released when it is cleared, or with the player.
class VideoClipMoviePlayer : public AbstractMoviePlayer {
public:
    static constexpr int TextureWidth = 1920;
    static constexpr int TextureHeight = 1080;

    engine::Ref<engine::VideoPlayer> VideoPlayer;
    std::shared_ptr<engine::AudioMixerGroup> AudioMixerGroup;
    engine::Ref<engine::RawImage> MovieRawImage;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    std::shared_ptr<::CinematicData> CinematicData;
    std::function<void()> _callback;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::AudioSource> _audioSource;

    void Setup(const std::shared_ptr<::CinematicData>& data, std::function<void()> callback) override;
    bool IsMoviePathValid(const std::shared_ptr<::CinematicData>& data) override;
    void Play(const std::shared_ptr<::CinematicData>& data) override;
    void Stop() override;
    void Clear() override;

    static void RegisterType();

protected:
    void OnDestroy() override;

private:
    engine::Routine LoadMovie();
    void ReleaseMovieTextures();

    // The raw image's material before this player gave it a copy.
    std::shared_ptr<engine::Material> _originalMaterial;
    bool _hasMaterialCopy = false;
};
