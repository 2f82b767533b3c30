#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "media/CinematicData.h"

// Scene component that asks the movie manager for its cinematic and raises OnPlaybackCompleted when the
// cinematic is over (once per request, also for a request refused while another cinematic played).
class CrossPlatformMoviePlayerInvoker : public engine::Component {
public:
    std::shared_ptr<::CinematicData> CinematicData;
    bool PlayVideoOnEnable = false;
    engine::EventList<> OnPlaybackCompleted;

    void PlayVideo();

    static void RegisterType();

protected:
    void OnEnable() override;

private:
    void OnVideoEnded();
};
