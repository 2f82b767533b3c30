#pragma once

#include <functional>
#include <memory>

#include "engine/AudioSource.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "media/AbstractMoviePlayer.h"

// The Linux movie player: it plays nothing and answers every cinematic as not playable, so a cinematic
// there ends at once.
class LinuxMoviePlayer : public AbstractMoviePlayer {
public:
    engine::Ref<engine::RawImage> MovieRawImage;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::AudioSource> AudioSource;
    std::shared_ptr<::CinematicData> CinematicData;
    std::function<void()> _callback;

    void Setup(const std::shared_ptr<::CinematicData>& data, std::function<void()> callback) override;
    bool IsMoviePathValid(const std::shared_ptr<::CinematicData>&) override { return false; }
    void Play(const std::shared_ptr<::CinematicData>&) override {}
    void Stop() override {}
    void Clear() override {}

    static void RegisterType();

private:
    engine::Routine WaitAFrame();
};
