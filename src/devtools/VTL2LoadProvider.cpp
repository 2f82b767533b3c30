/*
 * Ties the episode loading interface to framework copy 2, with the same number in the check and
 * the load.
 */
#include "devtools/VTL2LoadProvider.h"

#include "framework_integration/FrameworkCopyAccess.h"

namespace VTL_123 {

bool VTL2LoadProvider::InnerCanLoad() {
    return FrameworkCopyAccess::CanChangeScene(2);
}

void VTL2LoadProvider::LoadContent(const std::string& saveContent) {
    FrameworkCopyAccess::LoadSaveGame(2, saveContent);
}

}  // namespace VTL_123
