/*
 * Stands in as a player on Linux without showing anything. Since IsMoviePathValid answers false,
 * the manager's Begin ends the cinematic before it reaches Setup, which merely stores the request
 * and starts a routine that waits one frame.
 */
#include "media/LinuxMoviePlayer.h"

#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

void LinuxMoviePlayer::Setup(const std::shared_ptr<::CinematicData>& data, std::function<void()> callback) {
    CinematicData = data;
    _callback = std::move(callback);
    StartRoutine(WaitAFrame());
}

engine::Routine LinuxMoviePlayer::WaitAFrame() {
    co_await engine::NextFrame{};
}

void LinuxMoviePlayer::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using Player = LinuxMoviePlayer;
    engine::TypeRegistry::Component<Player>("LinuxMoviePlayer")
        .Base<AbstractMoviePlayer>()
        .Field("MovieRawImage", &Player::MovieRawImage)
        .Field("CanvasGroup", &Player::CanvasGroup)
        .Field("AudioSource", &Player::AudioSource);
}
