/*
 * Ties the episode loading interface to framework copy 1; the readiness check and the load must
 * name the same copy.
 */
#include "devtools/VTL1LoadProvider.h"

#include "framework_integration/FrameworkCopyAccess.h"

namespace VTL_123 {

bool VTL1LoadProvider::InnerCanLoad() {
    return FrameworkCopyAccess::CanChangeScene(1);
}

void VTL1LoadProvider::LoadContent(const std::string& saveContent) {
    FrameworkCopyAccess::LoadSaveGame(1, saveContent);
}

}  // namespace VTL_123
