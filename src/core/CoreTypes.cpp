#include "core/CoreTypes.h"

#include "achievements/CrossplatformAchievementManager.h"
#include "achievements/TarnwickGameServicesManager.h"
#include "core/BuildSettings.h"
#include "core/PersistentObjectCleaner.h"
#include "engine/TypeBuilder.h"
#include "input/InputTypes.h"
#include "localization/LocalizationDataManager.h"
#include "localization/LocalizationRuntimeManager.h"
#include "media/CrossPlatformMoviePlayerInvoker.h"
#include "media/MoviePlayerDataManager.h"
#include "ui/MessageDataManager.h"

void RegisterCoreTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Tarnwick::Data::BuildSettings::RegisterType();
    LocalizationDataManager::RegisterType();
    MessageDataManager::RegisterType();
    MoviePlayerDataManager::RegisterType();
    CrossPlatformMoviePlayerInvoker::RegisterType();
    engine::TypeRegistry::Component<PersistentObjectCleaner>("PersistentObjectCleaner");
    engine::TypeRegistry::Component<LocalizationRuntimeManager>("LocalizationRuntimeManager");
    engine::TypeRegistry::Component<TarnwickGameServicesManager>("TarnwickGameServicesManager")
        .Operation("SignIn", &TarnwickGameServicesManager::SignIn);
    engine::TypeRegistry::Component<CrossplatformAchievementManager>("CrossplatformAchievementManager");
    // Scenes and templates of every area hold the input components.
    RegisterInputTypes();
}
