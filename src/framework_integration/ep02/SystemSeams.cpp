/*
 * Installs the shared system seams for episode 2, then sets the three seams that deal with
 * transferred saves.
 */
#include "framework_integration/ep02/SystemSeams.h"

#include "adventure/Episode02.h"
#include "framework_integration/FrameworkSystemSeams.h"
#include "framework_integration/ep02/OptionsData.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "legacy_transfer/VTLSceneMapper.h"

namespace Qv_Episode02 {

void SystemSeams::Install() {
    FrameworkSystemSeams<Ep, OptionsData>::Install();
    // Held by reference, so the assignments below change the shared seams object and not a copy.
    auto& seams = adventure::FrameworkSeams<Ep>::Get();
    seams.transferMarker = std::string(VTL_123::VTLSceneMapper::STANDALONEMARKERSTRING);
    seams.convertTransferredSave = &VTL_123::VTLSceneMapper::TransformStandaloneDataForEP2;
    // The result is dropped because the seam only signals the end.
    seams.transferredLoadFinished = [] {
        (void)VTL_123::VTLLegacyLoadDiagnostics::MarkLoadProcessFinished();
    };
}

}  // namespace Qv_Episode02
