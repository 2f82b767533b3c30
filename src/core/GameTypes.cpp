/*
 * Calls each layer's own registration function in a fixed sequence, episodes first and launcher
 * last, and then installs three sets of seams. Nothing is returned or checked here, so a new layer
 * takes part only once its call is added.
 */
#include "core/GameTypes.h"

#include "adventure/Episodes.h"
#include "bundles/BundleTypes.h"
#include "core/CoreTypes.h"
#include "framework_integration/EpisodeResourceSceneSeams.h"
#include "framework_integration/FrameworkInputSeams.h"
#include "framework_integration/FrameworkIntegrationTypes.h"
#include "launcher/LauncherTypes.h"
#include "localization/LocalizationSeams.h"
#include "save/SaveTypes.h"

void RegisterGameTypes() {
    Qv_Episode01::RegisterTypes();
    Qv_Episode02::RegisterTypes();
    Qv_Episode03::RegisterTypes();
    Qv_Episode04::RegisterTypes();
    RegisterCoreTypes();
    RegisterBundleTypes();
    SaveTypes::Register();
    RegisterFrameworkIntegrationTypes();
    RegisterLauncherTypes();
    EpisodeResourceSceneSeams::InstallAll();
    FrameworkInputSeams::InstallAll();
    LocalizationSeams::Install();
}
