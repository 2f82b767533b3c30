#include "media/CrossPlatformMoviePlayerInvoker.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "media/MoviePlayerDataManager.h"

void CrossPlatformMoviePlayerInvoker::OnEnable() {
    if (PlayVideoOnEnable) {
        PlayVideo();
    }
}

void CrossPlatformMoviePlayerInvoker::PlayVideo() {
    _isRegistered = true;
    if (MoviePlayerDataManager::Instance() == nullptr) {
        engine::Log::Error("MoviePlayerDataManager instance is null!", this);
        return;
    }
    if (_playing) {
        const std::string name = Cinematic != nullptr ? std::string(Cinematic->Name()) : std::string();
        engine::Log::Error("Denying to show dialog data \"" + name + "\" - another movie is already playing",
                           this);
        return;
    }
    _playing = this;
    StartRoutine(Play());
}

engine::Routine CrossPlatformMoviePlayerInvoker::Play() {
    const float duration = Cinematic != nullptr ? Cinematic->MovieDuration : 0.0f;
    co_await engine::WaitForSecondsRealtime{duration};
    OnMovieEnded();
}

void CrossPlatformMoviePlayerInvoker::OnMovieEnded() {
    _playing.Reset();
    _isRegistered = false;
    OnPlaybackCompleted.Invoke();
}

void CrossPlatformMoviePlayerInvoker::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    CinematicData::RegisterType();
    engine::TypeRegistry::Component<CrossPlatformMoviePlayerInvoker>("CrossPlatformMoviePlayerInvoker")
        .Field("CinematicData", &CrossPlatformMoviePlayerInvoker::Cinematic)
        .Field("PlayVideoOnEnable", &CrossPlatformMoviePlayerInvoker::PlayVideoOnEnable)
        .Field("OnPlaybackCompleted", &CrossPlatformMoviePlayerInvoker::OnPlaybackCompleted)
        .Operation("PlayVideo", &CrossPlatformMoviePlayerInvoker::PlayVideo);
}
