/*
 * Describes the transfer panel to the engine's type registry in one chained call, fields first and
 * then the import operations, each bound to a string name. A static flag lets only the first call
 * do the work.
 */
#include "legacy_transfer/LegacyTransferTypes.h"

#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"
#include "legacy_transfer/VTLStandaloneSaveFileTransfer.h"

void LegacyTransferTypes::Register() {
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the chain below, so a nested call made during registration would return at once.
    done = true;
    using Panel = VTL_123::VTLStandaloneSaveFileTransfer;
    engine::TypeRegistry::Component<Panel>("VTLStandaloneSaveFileTransfer")
        .Field("InfoMessage", &Panel::InfoMessage)
        .Field("YESButton", &Panel::YESButton)
        .Field("BackButton", &Panel::BackButton)
        .Field("OKButton", &Panel::OKButton)
        .Field("LauncherLoadUIManager", &Panel::LauncherLoadUIManager)
        .Field("_ep1StandaloneSavePath", &Panel::_ep1StandaloneSavePath)
        .Field("_ep2StandaloneSavePath", &Panel::_ep2StandaloneSavePath)
        .Field("_ep3StandaloneSavePath", &Panel::_ep3StandaloneSavePath)
        .Operation("InitializeImportPanel", &Panel::InitializeImportPanel)
        .Operation("ImportFromEpisode1", &Panel::ImportFromEpisode1)
        .Operation("ImportFromEpisode2", &Panel::ImportFromEpisode2)
        .Operation("ImportFromEpisode3", &Panel::ImportFromEpisode3);
}
