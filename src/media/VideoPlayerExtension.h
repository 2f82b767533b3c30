#pragma once

#include <memory>
#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Material.h"
#include "engine/Ref.h"
#include "engine/RenderTexture.h"
#include "engine/VideoPlayer.h"
#include "engine/ui/RawImage.h"

// Plays a background video from the streaming-assets folder on a raw image, looping or once, outside the
// cinematic machinery. Its render texture and material copy are released with it.
class VideoPlayerExtension : public engine::Component {
public:
    std::string SwitchPS4MoviePath;
    bool PlayWhenCreated = false;
    bool IsLooping = false;
    bool DisableAudio = false;
    std::shared_ptr<engine::Material> DefaultVideoMaterial;
    std::shared_ptr<engine::Material> PS4VideoMaterial;
    std::shared_ptr<engine::Material> SwitchVideoMaterial;
    engine::Ref<engine::RawImage> RawImageVideoHolder;
    engine::EventList<> OnLoopPointReached;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    engine::Ref<engine::VideoPlayer> _videoPlayer;
    bool _isPlaying = false;
    int _volume = 100;

    void PlayVideo();
    void PauseVideo();
    void StopVideo();
    void SetVolume(int volume);
    bool IsVideoPrepared() const;
    void SetVideoLooping(bool) {}
    void CropVideo() {}

    static void RegisterType();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Material> _materialCopy;
};
