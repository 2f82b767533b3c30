#pragma once

#include <vector>

#include "engine/ClassState.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The objects that the framework copies and some episode components keep across scene loads, so
// that one scene's cleaner can destroy them all. An object may be listed twice; destroyed ones stay
// listed (and read as absent) until the next clean-up.
class PersistentObjectRegistry {
public:
    static void MakePersistent(engine::Object* obj);
    static void DestroyAllPersistentObjects();
    static std::size_t Count() { return _persistentObjects.size(); }

private:
    static inline engine::ClassState<std::vector<engine::Ref<engine::Object>>> _persistentObjects;
};
