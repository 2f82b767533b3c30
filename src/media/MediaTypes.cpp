#include "media/MediaTypes.h"

#include "media/CrossPlatformMoviePlayerInvoker.h"
#include "media/MoviePlayerDataManager.h"

void RegisterMediaTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    MoviePlayerDataManager::RegisterType();
    CrossPlatformMoviePlayerInvoker::RegisterType();
}
