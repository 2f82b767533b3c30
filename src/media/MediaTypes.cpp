/*
 * Collects the registration of the movie and subtitle types in one call. Most classes describe
 * themselves in their own RegisterType, while the skip ring, the abstract player and the two
 * episode players are described here.
 */
#include "media/MediaTypes.h"

#include "engine/TypeBuilder.h"
#include "media/CinematicSkipManager.h"
#include "media/CrossPlatformMoviePlayerInvoker.h"
#include "media/CrossPlatformMoviePlayerManager.h"
#include "media/LinuxMoviePlayer.h"
#include "media/MoviePlayerDataManager.h"
#include "media/NintendoSwitchMoviePlayer.h"
#include "media/SubtitleDataManager.h"
#include "media/SubtitlePlayer.h"
#include "media/VideoClipMoviePlayer.h"
#include "media/VideoPlayerExtension.h"
#include "media/ep03/MoviePlayer.h"
#include "media/ep04/MoviePlayer.h"

void RegisterMediaTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the work starts, so a nested call would return at once instead of registering
    // twice.
    registered = true;
    using engine::TypeRegistry;
    MoviePlayerDataManager::RegisterType();
    CinematicData::RegisterType();
    CrossPlatformMoviePlayerInvoker::RegisterType();
    // Exposes what is set up in content; IsTracking, CurrentTime and the call-back belong to a
    // running cinematic and stay out.
    TypeRegistry::Component<CinematicSkipManager>("CinematicSkipManager")
        .Field("RootCanvas", &CinematicSkipManager::RootCanvas)
        .Field("RadialFillImage", &CinematicSkipManager::RadialFillImage)
        .Field("TimeToWait", &CinematicSkipManager::TimeToWait)
        .Field("DecaySpeed", &CinematicSkipManager::DecaySpeed);
    CrossPlatformMoviePlayerManager::RegisterType();
    // Comes before the concrete players, as LinuxMoviePlayer names it as its base.
    TypeRegistry::Component<AbstractMoviePlayer>("AbstractMoviePlayer");
    VideoClipMoviePlayer::RegisterType();
    NintendoSwitchMoviePlayer::RegisterType();
    LinuxMoviePlayer::RegisterType();
    VideoPlayerExtension::RegisterType();
    // Both episodes have a class called MoviePlayer, so the namespace in the name tells them
    // apart.
    TypeRegistry::Component<VTL_Episode04::MoviePlayer>("VTL_Episode04.MoviePlayer")
        .Field("PlayWhenCreated", &VTL_Episode04::MoviePlayer::PlayWhenCreated)
        .Operation("PlayMovie", &VTL_Episode04::MoviePlayer::PlayMovie);
    TypeRegistry::Component<Qv_Episode03::MoviePlayer>("Qv_Episode03.MoviePlayer");
    SubtitleDataManager::RegisterType();
    SubtitlePlayer::RegisterType();
}
