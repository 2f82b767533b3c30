#pragma once

#include <cstdint>
#include <memory>

#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "media/AbstractMoviePlayer.h"
#include "media/CinematicData.h"
#include "media/CinematicSkipManager.h"
#include "media/MovieEndedCallback.h"

// Runs one cinematic at a time: the time scale at 0 for its whole length, the platform's movie player, a
// canvas that takes the input meanwhile, the end after the movie's duration in real time or by the skip
// ring, and the call-back of every invoker that asked. Made on first use from the movie data asset's
// template, in the scene active then.
class CrossPlatformMoviePlayerManager : public engine::Component {
public:
    // A movie whose player has not become ready after this many seconds of real time ends with an error,
    // so that a video that never prepares cannot hold the game at time scale 0.
    static constexpr double MaxPrepareSeconds = 10.0;

    engine::Ref<engine::GameObject> MoviePlayerTransformRoot;
    engine::Ref<CinematicSkipManager> SkipManager;
    engine::Ref<engine::Canvas> PreventCanvas;
    engine::Ref<engine::Button> PreventButton;
    engine::Ref<engine::GameObject> CachedSelectedObject;
    std::shared_ptr<CinematicData> PreSetCinematicDataToShow;
    engine::Ref<AbstractMoviePlayer> MoviePlayer;
    bool ShouldUpdateInputSkipManager = false;
    bool DidChangeStateComeFromInside = false;
    MovieEndedCallback OnVideoEndedCallback;

    // The manager, made from the movie data asset's template when there is none; nothing (with an error)
    // when it cannot be made.
    static CrossPlatformMoviePlayerManager* Instance();
    // The manager if one exists; never makes one.
    static CrossPlatformMoviePlayerManager* ExistingInstance() { return _instance.Get(); }

    // Refused while a movie plays (from ready to the end's call-backs).
    void ShowCinematic(std::shared_ptr<CinematicData> data);
    // Ends the running cinematic early.
    void EndCinematic();
    // For scene bindings: ends a skippable cinematic.
    void SkipCinematic();
    bool IsPlaying() const { return _isPlaying; }

    static void RegisterType();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Begin();
    // False when another manager is the instance: this one goes and hands the request over.
    bool Init();
    void OnMovieReady(std::uint64_t cinematic);
    engine::Routine MovieEnd(double seconds);
    engine::Routine WatchPreparation(std::uint64_t cinematic);
    void StopCinematic();
    void OnCinematicEnded();
    void SetPreventCanvasActive(bool value, bool setSelectedObject);
    bool HasLivePlayer() const;

    static inline engine::ClassState<engine::Ref<CrossPlatformMoviePlayerManager>> _instance;

    engine::RoutineHandle _movieEndRoutine;
    engine::RoutineHandle _preparationWatch;
    bool _isPlaying = false;
    // Tells a late ready call of an ended cinematic from the current one.
    std::uint64_t _cinematic = 0;
};
