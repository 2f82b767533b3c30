/*
 * Sets up the game's reflected types and names the files it writes. RegisterGameTypes runs the
 * registration functions of the four episodes and of the shared areas, and once the last of them
 * has returned it installs the seams. GameWrittenFiles takes its names from the constants of the
 * classes that own the files, so a renamed prefix or folder carries over into the patterns.
 */
#include "GameTypes.h"

#include "achievements/AchievementsTypes.h"
#include "adventure/Episodes.h"
#include "bundles/BundleTypes.h"
#include "core/CoreTypes.h"
#include "devtools/DevtoolsTypes.h"
#include "display/DisplayTypes.h"
#include "episodes/EpisodeTypes.h"
#include "framework_integration/EpisodeResourceSceneSeams.h"
#include "framework_integration/EpisodeSystemSeams.h"
#include "framework_integration/FrameworkInputSeams.h"
#include "framework_integration/FrameworkIntegrationTypes.h"
#include "input/InputTypes.h"
#include "launcher/LauncherTypes.h"
#include "legacy_transfer/LegacyTransferTypes.h"
#include "legacy_transfer/VTLLegacyLoadDiagnostics.h"
#include "localization/LocalizationTypes.h"
#include "media/MediaTypes.h"
#include "save/SaveLoadDataManager.h"
#include "save/SaveTypes.h"
#include "services/MobileGameServices.h"
#include "ui/UiTypes.h"

void RegisterGameTypes() {
    Qv_Episode01::RegisterTypes();
    Qv_Episode02::RegisterTypes();
    Qv_Episode03::RegisterTypes();
    Qv_Episode04::RegisterTypes();
    RegisterCoreTypes();
    RegisterAchievementsTypes();
    RegisterDisplayTypes();
    RegisterBundleTypes();
    RegisterInputTypes();
    RegisterLocalizationTypes();
    RegisterMediaTypes();
    SaveTypes::Register();
    RegisterUiTypes();
    RegisterFrameworkIntegrationTypes();
    RegisterLauncherTypes();
    LegacyTransferTypes::Register();
    episodes::RegisterEpisodeTypes();
    RegisterDevtoolsTypes();
    EpisodeResourceSceneSeams::InstallAll();
    FrameworkInputSeams::InstallAll();
    EpisodeSystemSeams::InstallAll();
}

std::vector<std::string> GameWrittenFiles() {
    // The star covers whatever stands between a prefix and the extension: a prefix of "abc" gives
    // "abc_*.save". The unlocks file is one fixed name without a wildcard.
    std::vector<std::string> files = {
        std::string(Qv_Episode01::Ep::saveFilePrefix) + "_*.save",
        std::string(Qv_Episode02::Ep::saveFilePrefix) + "_*.save",
        std::string(Qv_Episode03::Ep::saveFilePrefix) + "_*.save",
        std::string(Qv_Episode04::Ep::saveFilePrefix) + "_*.save",
        std::string(services::MobileGameServices::UnlocksFileName),
    };
    for (const auto& [key, type] : SaveLoadDataManager::DefaultKeyTypeMap()) {
        // Two patterns a key, since "key.bad.*" needs a second dot and would not match the plain
        // "key.bad".
        files.push_back(key + ".bad");
        files.push_back(key + ".bad.*");
    }
    const std::string legacy = VTL_123::VTLLegacyLoadDiagnostics::kLegacyDebugFolder;
    files.push_back(legacy + "/" + VTL_123::VTLLegacyLoadDiagnostics::kTransfersFolder + "/*/*");
    files.push_back(legacy + "/" + VTL_123::VTLLegacyLoadDiagnostics::kLoadsFolder + "/*");
    return files;
}
