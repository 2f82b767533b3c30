/*
 * Connects a scene component to the shared movie manager. Each request leaves a handler with the
 * manager under this component's instance id; when a movie ends, the handler takes itself off the
 * list and raises OnPlaybackCompleted.
 */
#include "media/CrossPlatformMoviePlayerInvoker.h"

#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "media/CrossPlatformMoviePlayerManager.h"

void CrossPlatformMoviePlayerInvoker::OnEnable() {
    if (PlayVideoOnEnable) {
        PlayVideo();
    }
}

void CrossPlatformMoviePlayerInvoker::PlayVideo() {
    CrossPlatformMoviePlayerManager* manager = CrossPlatformMoviePlayerManager::Instance();
    if (manager == nullptr) {
        // Nothing can show the movie: it is over at once, so that no one waits for it for ever.
        OnPlaybackCompleted.Invoke();
        return;
    }
    // The handler may outlive both objects, so it holds references that are checked when it runs
    // rather than raw pointers.
    const engine::Ref<CrossPlatformMoviePlayerInvoker> self(this);
    const engine::Ref<CrossPlatformMoviePlayerManager> registeredWith(manager);
    const MovieEndedCallback::Key key = InstanceId();
    // The handler is added before ShowCinematic because an unplayable movie ends inside that call,
    // and a later registration would miss its end. Two requests under one key leave two
    // registrations; each handler removes one, and the next end raises the event twice.
    manager->OnVideoEndedCallback.Add(key, [self, registeredWith, key] {
        if (CrossPlatformMoviePlayerManager* m = registeredWith.Get()) {
            m->OnVideoEndedCallback.Remove(key);
        }
        if (CrossPlatformMoviePlayerInvoker* invoker = self.Get()) {
            invoker->OnVideoEnded();
        }
    });
    manager->ShowCinematic(CinematicData);
}

void CrossPlatformMoviePlayerInvoker::OnVideoEnded() {
    OnPlaybackCompleted.Invoke();
}

// CinematicData is registered ahead of the component whose field refers to it; its own flag makes
// repeated calls harmless.
void CrossPlatformMoviePlayerInvoker::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    ::CinematicData::RegisterType();
    using Invoker = CrossPlatformMoviePlayerInvoker;
    engine::TypeRegistry::Component<Invoker>("CrossPlatformMoviePlayerInvoker")
        .Field("CinematicData", &Invoker::CinematicData)
        .Field("PlayVideoOnEnable", &Invoker::PlayVideoOnEnable)
        .Field("OnPlaybackCompleted", &Invoker::OnPlaybackCompleted)
        .Operation("PlayVideo", &Invoker::PlayVideo);
}
