/*
 * Installs the shared system seams for episode 3, then sets the three seams that deal with
 * transferred saves.
 */
#include "framework_integration/ep03/SystemSeams.h"

#include "adventure/Episode03.h"
#include "framework_integration/FrameworkSystemSeams.h"
#include "framework_integration/ep03/OptionsData.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "legacy_transfer/VTLSceneMapper.h"

namespace Qv_Episode03 {

void SystemSeams::Install() {
    FrameworkSystemSeams<Ep, OptionsData>::Install();
    // Held by reference, so the assignments below change the shared seams object and not a copy.
    auto& seams = adventure::FrameworkSeams<Ep>::Get();
    seams.transferMarker = std::string(VTL_123::VTLSceneMapper::STANDALONEMARKERSTRING);
    seams.convertTransferredSave = &VTL_123::VTLSceneMapper::TransformStandaloneDataForEP3;
    // The result is dropped because the seam only signals the end.
    seams.transferredLoadFinished = [] {
        (void)VTL_123::VTLLegacyLoadDiagnostics::MarkLoadProcessFinished();
    };
}

}  // namespace Qv_Episode03
