#include "core/CoreTypes.h"

#include "core/BuildSettings.h"
#include "core/PersistentObjectCleaner.h"
#include "engine/TypeBuilder.h"
#include "localization/LocalizationDataManager.h"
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
    engine::TypeRegistry::Component<PersistentObjectCleaner>("PersistentObjectCleaner");
}
