/*
 * Empties the shared persistent-object registry from Awake, before this component's later
 * callbacks.
 */
#include "core/PersistentObjectCleaner.h"

#include "core/PersistentObjectRegistry.h"

void PersistentObjectCleaner::Awake() {
    PersistentObjectRegistry::DestroyAllPersistentObjects();
}
