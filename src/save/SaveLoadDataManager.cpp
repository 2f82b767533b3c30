/*
 * Loads the save settings asset on first use and turns save results into message box types.
 */
#include "save/SaveLoadDataManager.h"

#include "bundles/ABResourcesRuntimeManager.h"
#include "engine/ClassState.h"
#include "save/SaveTypes.h"

namespace {

engine::ClassState<std::shared_ptr<SaveLoadDataManager>> loaded;

}  // namespace

SaveLoadDataManager* SaveLoadDataManager::Instance() {
    if (!loaded) {
        // Runs ahead of each load attempt, so after a failed load the next call registers the
        // types again.
        SaveTypes::Register();
        loaded = ABResourcesRuntimeManager::ResourcesLoad<SaveLoadDataManager>(RESOURCES_NAME);
    }
    return loaded.get();
}

MessageSystemMessageType SaveLoadDataManager::SaveLoadResultToMessageType(SaveLoadResultType result) {
    switch (result) {
        case SaveLoadResultType::UnknownError:
            return MessageSystemMessageType::UknownSaveError;
        case SaveLoadResultType::OutOfStorageSpaceError:
            return MessageSystemMessageType::OutOfStorageSpaceError;
        // Success also ends up here, as does any result without a message of its own.
        default:
            return MessageSystemMessageType::None;
    }
}
