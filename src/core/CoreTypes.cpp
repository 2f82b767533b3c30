#include "core/CoreTypes.h"

#include "core/BuildSettings.h"
#include "core/PersistentObjectCleaner.h"
#include "engine/TypeBuilder.h"

void RegisterCoreTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    Tarnwick::Data::BuildSettings::RegisterType();
    engine::TypeRegistry::Component<PersistentObjectCleaner>("PersistentObjectCleaner");
}
