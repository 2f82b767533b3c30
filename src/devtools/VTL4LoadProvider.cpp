/*
 * Passes both calls to framework copy 4; the save text goes through unchanged and unchecked here.
 */
#include "devtools/VTL4LoadProvider.h"

#include "framework_integration/FrameworkCopyAccess.h"

bool VTL4LoadProvider::InnerCanLoad() {
    return FrameworkCopyAccess::CanChangeScene(4);
}

void VTL4LoadProvider::LoadContent(const std::string& saveContent) {
    FrameworkCopyAccess::LoadSaveGame(4, saveContent);
}
