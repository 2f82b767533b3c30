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
#include "localization/LocalizationTypes.h"
#include "media/MediaTypes.h"
#include "save/SaveTypes.h"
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
