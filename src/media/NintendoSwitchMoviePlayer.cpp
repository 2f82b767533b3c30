/*
 * Answers every cinematic as not playable, yet still goes through the motions of a player. Setup
 * keeps the data and callback and reports back through a routine, while Play and Stop only fade a
 * canvas group in and out. The handle in _showRoutine links those two, so that a Stop can cancel a
 * Play still waiting.
 */
#include "media/NintendoSwitchMoviePlayer.h"

#include <algorithm>

#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace {

void ForwardSlashes(const std::shared_ptr<CinematicData>& data) {
    if (data) {
        std::replace(data->MoviePath.begin(), data->MoviePath.end(), '\\', '/');
    }
}

}  // namespace

bool NintendoSwitchMoviePlayer::IsMoviePathValid(const std::shared_ptr<::CinematicData>& data) {
    // The path is corrected in the shared data object, so the caller sees the change although the
    // answer is false.
    ForwardSlashes(data);
    return false;
}

void NintendoSwitchMoviePlayer::Setup(const std::shared_ptr<::CinematicData>& data,
                                      std::function<void()> callback) {
    CinematicData = data;
    _callback = std::move(callback);
    ForwardSlashes(data);
    StartRoutine(CallBackNow());
}

engine::Routine NintendoSwitchMoviePlayer::CallBackNow() {
    // The local copy keeps the callable alive if the callback itself leads to a new Setup that
    // replaces _callback.
    if (const std::function<void()> callback = _callback) {
        callback();
    }
    co_await engine::NextFrame{};
}

void NintendoSwitchMoviePlayer::Play(const std::shared_ptr<::CinematicData>&) {
    _showRoutine = StartRoutine(ShowAfterDelay());
}

engine::Routine NintendoSwitchMoviePlayer::ShowAfterDelay() {
    co_await engine::WaitForSecondsRealtime{ShowDelaySeconds};
    // Dropped once the wait is over, so a later Stop does not try to stop a routine that has
    // already done its work.
    _showRoutine = {};
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->alpha = 1.0f;
    }
}

void NintendoSwitchMoviePlayer::Stop() {
    // A pending show has to be cancelled first, or it would set the alpha back to 1 after this
    // hides the group.
    if (_showRoutine) {
        StopRoutine(_showRoutine);
        _showRoutine = {};
    }
    if (engine::CanvasGroup* group = CanvasGroup.Get()) {
        group->alpha = 0.0f;
    }
}

void NintendoSwitchMoviePlayer::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using Player = NintendoSwitchMoviePlayer;
    engine::TypeRegistry::Component<Player>("NintendoSwitchMoviePlayer")
        .Base<AbstractMoviePlayer>()
        .Field("MovieRawImage", &Player::MovieRawImage)
        .Field("CanvasGroup", &Player::CanvasGroup)
        .Field("SwitchVideoMaterial", &Player::SwitchVideoMaterial);
}
