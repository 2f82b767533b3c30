#include "GameTypes.h"

#include "SceneTimer.h"
#include "achievements/AchievementsTypes.h"
#include "adventure/Episodes.h"
#include "bundles/BundleTypes.h"
#include "core/CoreTypes.h"
#include "input/InputTypes.h"
#include "localization/LocalizationTypes.h"
#include "media/MediaTypes.h"
#include "save/SaveTypes.h"
#include "ui/UiTypes.h"

namespace vantrell {

void RegisterGameTypes() {
    Qv_Episode01::RegisterTypes();
    Qv_Episode02::RegisterTypes();
    Qv_Episode03::RegisterTypes();
    Qv_Episode04::RegisterTypes();
    RegisterCoreTypes();
    RegisterAchievementsTypes();
    RegisterBundleTypes();
    RegisterInputTypes();
    RegisterLocalizationTypes();
    RegisterMediaTypes();
    SaveTypes::Register();
    RegisterUiTypes();
    SceneTimer::Register();
}

}  // namespace vantrell
