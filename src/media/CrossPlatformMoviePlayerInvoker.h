#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "media/CinematicData.h"

// Scene component that asks for its movie and raises OnPlaybackCompleted when the movie is over. One
// movie plays at a time.
class CrossPlatformMoviePlayerInvoker : public engine::Component {
public:
    std::shared_ptr<CinematicData> Cinematic;
    bool PlayVideoOnEnable = false;
    engine::EventList<> OnPlaybackCompleted;

    // Registers for the end of the movie and shows it; refused with an error while another plays.
    void PlayVideo();
    bool IsRegistered() const { return _isRegistered; }
    static bool IsMoviePlaying() { return static_cast<bool>(_playing); }

    static void RegisterType();

protected:
    void OnEnable() override;

private:
    engine::Routine Play();
    void OnMovieEnded();

    // The invoker whose movie is showing.
    static inline engine::Ref<CrossPlatformMoviePlayerInvoker> _playing;

    bool _isRegistered = false;
};
