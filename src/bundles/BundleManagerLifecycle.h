#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"

// The one-per-application rule the bundle managers share: the instance is found among the loaded objects
// or made on an object of its own, it survives scene loads, and a second one removes its object.
class BundleManagerLifecycle {
public:
    template <class T>
    static T* FindOrCreate(std::string objectName) {
        if (T* found = engine::Object::FindObjectOfType<T>(true)) {
            return found;
        }
        return engine::GameObject::Create(std::move(objectName))->template AddComponent<T>();
    }

    // For a manager waking up while `instance` is stored: keeps the instance's object across loads, destroys
    // a duplicate's (with the warning, unless it is empty). True when `self` is the instance.
    template <class T>
    static bool KeepInstance(T& self, const T* instance, std::string_view duplicateWarning) {
        if (instance == &self) {
            engine::Object::KeepAcrossLoads(self.GetGameObject());
            return true;
        }
        if (!duplicateWarning.empty()) {
            engine::Log::Warning(duplicateWarning);
        }
        engine::Object::Destroy(self.GetGameObject());
        return false;
    }

    // The destruction line of a manager, written when the bundle settings ask for it.
    static void ReportDestroyed(std::string_view className);
};
