#include "framework_integration/CrossEpisodeFrameworkUtility.h"

#include "framework_integration/FrameworkCopyAccess.h"

bool CrossEpisodeFrameworkUtility::ArePauseMenusOn() {
    for (int episode = 1; episode <= 4; ++episode) {
        if (FrameworkCopyAccess::HasPlayerMenus(episode)) {
            return FrameworkCopyAccess::ArePauseMenusOn(episode);
        }
    }
    return false;
}
