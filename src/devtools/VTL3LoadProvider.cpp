/*
 * Passes both calls to framework copy 3; LoadContent does not repeat the readiness check, so that
 * has to come first.
 */
#include "devtools/VTL3LoadProvider.h"

#include "framework_integration/FrameworkCopyAccess.h"

namespace VTL_123 {

bool VTL3LoadProvider::InnerCanLoad() {
    return FrameworkCopyAccess::CanChangeScene(3);
}

void VTL3LoadProvider::LoadContent(const std::string& saveContent) {
    FrameworkCopyAccess::LoadSaveGame(3, saveContent);
}

}  // namespace VTL_123
