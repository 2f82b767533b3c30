#include "localization/LocalizationDataManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

LocalizationDataManager* LocalizationDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<LocalizationDataManager>(ResourcePath);
    }
    if (_instance == nullptr) {
        engine::Log::Warning("Instance is null");
    }
    return _instance.get();
}

void LocalizationDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Asset<LocalizationDataManager>("LocalizationDataManager")
        .Field("UseOverrideForcedLanguage", &LocalizationDataManager::UseOverrideForcedLanguage)
        .Field("OverrideForcedLanguageIndex", &LocalizationDataManager::OverrideForcedLanguageIndex);
}
