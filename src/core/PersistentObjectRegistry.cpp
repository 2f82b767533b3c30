/*
 * Keeps a class-wide list of refs beside the engine's own keep-across-loads mark.
 */
#include "core/PersistentObjectRegistry.h"

void PersistentObjectRegistry::MakePersistent(engine::Object* obj) {
    engine::Object::KeepAcrossLoads(obj);
    _persistentObjects.emplace_back(obj);
}

void PersistentObjectRegistry::DestroyAllPersistentObjects() {
    for (const engine::Ref<engine::Object>& listed : _persistentObjects) {
        // Skips entries that are gone or already awaiting destruction, which matters when an
        // object is listed twice.
        if (engine::Object* obj = listed.Get(); obj != nullptr && !obj->IsDestroyPending()) {
            engine::Object::Destroy(obj);
        }
    }
    _persistentObjects.clear();
}
