#include "localization/LocalizationTypes.h"

#include "engine/TypeBuilder.h"
#include "localization/LocalizationDataManager.h"
#include "localization/LocalizationRuntimeManager.h"

void RegisterLocalizationTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    LocalizationDataManager::RegisterType();
    engine::TypeRegistry::Component<LocalizationRuntimeManager>("LocalizationRuntimeManager");
}
