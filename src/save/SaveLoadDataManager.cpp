#include "save/SaveLoadDataManager.h"

#include "engine/Resources.h"
#include "engine/TypeBuilder.h"
#include "engine/TypeRegistry.h"

namespace {

// KeyTypeMap is not a field: no authored value replaces it.
const bool registered = [] {
    engine::TypeRegistry::Asset<SaveLoadDataManager>("SaveLoadDataManager")
        .Field("UseUIWhileSaving", &SaveLoadDataManager::UseUIWhileSaving)
        .Field("SaveLoadUIDisplayTime", &SaveLoadDataManager::SaveLoadUIDisplayTime)
        .Field("SaveLoadUIDisplayTemplate", &SaveLoadDataManager::SaveLoadUIDisplayTemplate)
        .Field("PreQuitExtraTimeDelay", &SaveLoadDataManager::PreQuitExtraTimeDelay);
    return true;
}();

std::shared_ptr<SaveLoadDataManager> loaded;

}  // namespace

SaveLoadDataManager* SaveLoadDataManager::Instance() {
    if (!loaded) {
        (void)registered;
        loaded = engine::Resources::Load<SaveLoadDataManager>(RESOURCES_NAME);
    }
    return loaded.get();
}

MessageSystemMessageType SaveLoadDataManager::SaveLoadResultToMessageType(SaveLoadResultType result) {
    switch (result) {
        case SaveLoadResultType::UnknownError:
            return MessageSystemMessageType::UknownSaveError;
        case SaveLoadResultType::OutOfStorageSpaceError:
            return MessageSystemMessageType::OutOfStorageSpaceError;
        default:
            return MessageSystemMessageType::None;
    }
}
