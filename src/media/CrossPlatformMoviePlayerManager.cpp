/*
 * Takes a cinematic from request to end. ShowCinematic stores the request, and Begin freezes the
 * time scale, finds a player and has it prepare the movie. OnMovieReady then starts playback, the
 * skip ring and the end timer. Timer, skip and preparation timeout all meet in StopCinematic,
 * while a request that cannot start goes straight to OnCinematicEnded, which restores the time
 * scale and runs the call-backs. PreSetCinematicDataToShow is set from request to end, _isPlaying
 * only from ready to end, so code that asks whether a cinematic is under way must pick the right
 * one.
 */
#include "media/CrossPlatformMoviePlayerManager.h"

#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"
#include "engine/ui/EventSystem.h"
#include "input/NavigableMenuInputManager.h"
#include "media/MoviePlayerDataManager.h"

CrossPlatformMoviePlayerManager* CrossPlatformMoviePlayerManager::Instance() {
    // The reference also reads as null once the manager has been destroyed, for instance with its
    // scene, so the next call makes a new one.
    if (_instance.Get() == nullptr) {
        const MoviePlayerDataManager* data = MoviePlayerDataManager::Instance();
        if (data != nullptr && data->MoviePlayerManagerTemplate) {
            if (engine::GameObject* copy = data->MoviePlayerManagerTemplate->Instantiate()) {
                _instance = copy->GetComponentInChildren<CrossPlatformMoviePlayerManager>(true);
            }
        }
        if (_instance.Get() == nullptr) {
            engine::Log::Error("MoviePlayerDataManager instance is null!");
        }
    }
    return _instance.Get();
}

void CrossPlatformMoviePlayerManager::ShowCinematic(std::shared_ptr<CinematicData> data) {
    // Only a movie that is already playing blocks a request. One that arrives during preparation
    // replaces the waiting movie and starts over.
    if (_isPlaying) {
        const std::string name = data ? std::string(data->Name()) : std::string("null");
        engine::Log::Error("Denying to show dialog data \"" + name + "\" - another movie is already playing");
        return;
    }
    PreSetCinematicDataToShow = std::move(data);
    Begin();
}

void CrossPlatformMoviePlayerManager::Begin() {
    // The freeze comes before any check, so each way out of here must either reach
    // OnCinematicEnded, which sets the scale back to 1, or leave the request with another manager.
    engine::Time::SetTimeScale(0.0);
    if (!Init()) {
        return;
    }
    // Stays false until StopCinematic sets it; the early exits below therefore have
    // OnCinematicEnded log an outside change and stop the player itself.
    DidChangeStateComeFromInside = false;
    const std::shared_ptr<CinematicData> data = PreSetCinematicDataToShow;
    if (!data) {
        engine::Log::Error("PreSetCinematicDataToShow is null, exiting state!", GetGameObject());
        OnCinematicEnded();
        return;
    }
    if (!HasLivePlayer()) {
        engine::Log::Warning("HARMLESS FALLBACK: MoviePlayerManager is null for this platform, returning");
        OnCinematicEnded();
        return;
    }
    if (!MoviePlayer->IsMoviePathValid(data)) {
        engine::Log::Error("Invalid movie path, exiting state!", GetGameObject());
        OnCinematicEnded();
        return;
    }
    engine::Log::Info("Starting Cinematic: " + data->MoviePath);
    // Numbers the attempt so that late calls can be told apart: if request 2 replaces request 1
    // during preparation, a ready call carrying 1 no longer matches and is ignored.
    const std::uint64_t cinematic = ++_cinematic;
    const engine::Ref<CrossPlatformMoviePlayerManager> self(this);
    MoviePlayer->Setup(data, [self, cinematic] {
        if (CrossPlatformMoviePlayerManager* manager = self.Get()) {
            manager->OnMovieReady(cinematic);
        }
    });
    // Setup may call back before it returns, and the movie may then already be playing or over.
    // The watch is started only while this same attempt is still waiting.
    if (!_isPlaying && cinematic == _cinematic && PreSetCinematicDataToShow) {
        _preparationWatch = StartRoutine(WatchPreparation(cinematic));
    }
}

bool CrossPlatformMoviePlayerManager::Init() {
    if (CrossPlatformMoviePlayerManager* other = _instance.Get(); other != nullptr && other != this) {
        engine::Object::Destroy(GetGameObject());
        // Moving the request out leaves this manager without one, so its OnDestroy does not
        // restart time while the other manager shows the movie.
        other->ShowCinematic(std::move(PreSetCinematicDataToShow));
        return false;
    }
    _instance = this;
    // StopCinematic destroys the player after each movie, so a new copy is usually made here; one
    // that survived an early exit is used again.
    if (!HasLivePlayer()) {
        const MoviePlayerDataManager* data = MoviePlayerDataManager::Instance();
        const std::shared_ptr<engine::Template> player =
            data != nullptr ? data->GetMoviePlayerTemplateForCurrentPlatform() : nullptr;
        if (player) {
            engine::GameObject* copy = player->Instantiate(MoviePlayerTransformRoot.Get());
            MoviePlayer = copy != nullptr ? copy->GetComponentInChildren<AbstractMoviePlayer>(true) : nullptr;
        }
    }
    return true;
}

bool CrossPlatformMoviePlayerManager::HasLivePlayer() const {
    const AbstractMoviePlayer* player = MoviePlayer.Get();
    // A player already marked for destruction counts as gone, so that a cinematic started right
    // after another does not get the old player.
    return player != nullptr && !player->GetGameObject()->IsDestroyPending();
}

void CrossPlatformMoviePlayerManager::OnMovieReady(std::uint64_t cinematic) {
    // Drops a call from a replaced attempt, a second call for the same movie, and a call that
    // comes after the cinematic has ended.
    if (cinematic != _cinematic || _isPlaying || !PreSetCinematicDataToShow) {
        return;
    }
    // The movie made it in time; a watch left running would have nothing to guard.
    if (_preparationWatch) {
        StopRoutine(_preparationWatch);
        _preparationWatch = {};
    }
    const std::shared_ptr<CinematicData> data = PreSetCinematicDataToShow;
    engine::Log::Info("Movie Ready To Play: " + data->MoviePath);
    // From here on new requests are refused, up to the end of the call-backs in OnCinematicEnded.
    _isPlaying = true;
    SetPreventCanvasActive(true, true);
    if (data->IsSkippable) {
        if (CinematicSkipManager* skip = SkipManager.Get()) {
            const engine::Ref<CrossPlatformMoviePlayerManager> self(this);
            skip->StartTracking([self] {
                if (CrossPlatformMoviePlayerManager* manager = self.Get()) {
                    manager->EndCinematic();
                }
            });
        }
    }
    if (AbstractMoviePlayer* player = MoviePlayer.Get()) {
        player->Play(data);
    }
    // The time scale is 0, so the end is timed in real time, counted from this point and not from
    // the request.
    _movieEndRoutine = StartRoutine(MovieEnd(data->MovieDuration));
    ShouldUpdateInputSkipManager = true;
}

engine::Routine CrossPlatformMoviePlayerManager::MovieEnd(double seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // The handle is cleared first, so an EndCinematic from one of the end call-backs finds no
    // timer and does not end the movie a second time.
    _movieEndRoutine = {};
    StopCinematic();
}

engine::Routine CrossPlatformMoviePlayerManager::WatchPreparation(std::uint64_t cinematic) {
    co_await engine::WaitForSecondsRealtime{MaxPrepareSeconds};
    // Clearing the handle keeps OnCinematicEnded from stopping the very routine that is calling
    // it.
    _preparationWatch = {};
    if (cinematic != _cinematic || _isPlaying || !PreSetCinematicDataToShow) {
        co_return;
    }
    engine::Log::Error("Movie was not ready to play after " + engine::FormatFixed(MaxPrepareSeconds, 0) +
                           " seconds, exiting state: " + PreSetCinematicDataToShow->MoviePath,
                       GetGameObject());
    StopCinematic();
}

void CrossPlatformMoviePlayerManager::Update() {
    if (ShouldUpdateInputSkipManager && PreSetCinematicDataToShow && PreSetCinematicDataToShow->IsSkippable) {
        if (CinematicSkipManager* skip = SkipManager.Get()) {
            // This call can end the cinematic through the skip call-back and reset the request, so
            // nothing after it may rely on the data.
            skip->CustomUpdate();
        }
    }
}

void CrossPlatformMoviePlayerManager::EndCinematic() {
    // The end timer doubles as the sign that a movie is running; during preparation there is none,
    // and the call only logs an error.
    if (!_movieEndRoutine) {
        engine::Log::Error("EndCinematic - nothing to stop");
        return;
    }
    // A timer left running would fire later and could cut off the next cinematic.
    StopRoutine(_movieEndRoutine);
    _movieEndRoutine = {};
    StopCinematic();
}

void CrossPlatformMoviePlayerManager::SkipCinematic() {
    if (!PreSetCinematicDataToShow) {
        engine::Log::Error("No cinematic to stop");
    } else if (PreSetCinematicDataToShow->IsSkippable) {
        EndCinematic();
    } else {
        engine::Log::Error("The current cinematic is not skippable");
    }
}

void CrossPlatformMoviePlayerManager::StopCinematic() {
    ShouldUpdateInputSkipManager = false;
    if (PreSetCinematicDataToShow && PreSetCinematicDataToShow->IsSkippable) {
        if (CinematicSkipManager* skip = SkipManager.Get()) {
            skip->StopTracking();
        }
    }
    // The player is looked up again after OnCinematicEnded, because the call-backs in there may
    // have destroyed it. Its object goes last, since Clear still needs it.
    const engine::Ref<AbstractMoviePlayer> player = MoviePlayer;
    if (AbstractMoviePlayer* p = player.Get()) {
        p->Stop();
    }
    // Tells OnCinematicEnded that the player has been stopped already.
    DidChangeStateComeFromInside = true;
    OnCinematicEnded();
    if (AbstractMoviePlayer* p = player.Get()) {
        engine::Object::Destroy(p->GetGameObject());
    }
}

void CrossPlatformMoviePlayerManager::OnCinematicEnded() {
    if (_preparationWatch) {
        StopRoutine(_preparationWatch);
        _preparationWatch = {};
    }
    AbstractMoviePlayer* player = MoviePlayer.Get();
    if (!DidChangeStateComeFromInside) {
        engine::Log::Error("External change state from game state cinematic!", GetGameObject());
        if (player != nullptr) {
            player->Stop();
        }
    }
    if (player != nullptr) {
        player->Clear();
    }
    // Request and time scale are reset before the call-backs, so handlers find the game running
    // again. _isPlaying is lowered after them, so a handler of a movie that played cannot start
    // the next one from inside its call.
    PreSetCinematicDataToShow.reset();
    engine::Time::SetTimeScale(1.0);
    if (OnVideoEndedCallback.HasHandlers()) {
        OnVideoEndedCallback.Invoke();
    }
    _isPlaying = false;
    SetPreventCanvasActive(false, true);
}

void CrossPlatformMoviePlayerManager::SetPreventCanvasActive(bool value, bool setSelectedObject) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (value) {
        NavigableMenuInputManager::CanUseNavigableMenuInput = false;
        if (events != nullptr) {
            // Has to be read before the button below takes the selection, or the menu's own
            // selection could not be restored at the end.
            CachedSelectedObject = events->CurrentSelectedGameObject();
        }
        if (engine::Canvas* canvas = PreventCanvas.Get()) {
            canvas->SetEnabled(true);
        }
        if (engine::Button* button = PreventButton.Get()) {
            if (events != nullptr) {
                events->SetSelectedGameObject(button->GetGameObject());
            }
            button->Select();
        }
        return;
    }
    if (engine::Canvas* canvas = PreventCanvas.Get()) {
        canvas->SetEnabled(false);
    }
    if (setSelectedObject && events != nullptr) {
        events->SetSelectedGameObject(nullptr);
        events->SetSelectedGameObject(CachedSelectedObject.Get());
    }
    NavigableMenuInputManager::CanUseNavigableMenuInput = true;
}

void CrossPlatformMoviePlayerManager::OnDestroy() {
    engine::Log::Error("TNW - CrossPlatformMoviePlayerManager - OnDestroy, the movie manager is destroyed");
    // Lifts the input block but leaves the selection as it is.
    SetPreventCanvasActive(false, false);
    // A cinematic cut short by its scene going must not leave the game standing still.
    if (PreSetCinematicDataToShow) {
        PreSetCinematicDataToShow.reset();
        engine::Time::SetTimeScale(1.0);
    }
}

void CrossPlatformMoviePlayerManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using Manager = CrossPlatformMoviePlayerManager;
    // Only the set-up references and the player are exposed; the request, the cached selection and
    // the flags are run-time state.
    engine::TypeRegistry::Component<Manager>("CrossPlatformMoviePlayerManager")
        .Field("MoviePlayerTransformRoot", &Manager::MoviePlayerTransformRoot)
        .Field("SkipManager", &Manager::SkipManager)
        .Field("PreventCanvas", &Manager::PreventCanvas)
        .Field("PreventButton", &Manager::PreventButton)
        .Field("MoviePlayer", &Manager::MoviePlayer)
        .Operation("ShowCinematic", &Manager::ShowCinematic)
        .Operation("EndCinematic", &Manager::EndCinematic)
        .Operation("SkipCinematic", &Manager::SkipCinematic);
}
