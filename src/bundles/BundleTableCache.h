#pragma once

#include <memory>
#include <string_view>

#include "bundles/ABResourcesRuntimeManager.h"
#include "bundles/BundleTypes.h"
#include "engine/ClassState.h"

// Holds a bundle table once it has loaded; while it has not, every access tries the load again.
template <class T>
class BundleTableCache {
public:
    static T* Get(std::string_view resourcePath) {
        static engine::ClassState<std::shared_ptr<T>> stored;
        if (!stored) {
            // The tables are data of the bundle types; reading one must not depend on start-up order.
            RegisterBundleTypes();
            stored = ABResourcesRuntimeManager::ResourcesLoad<T>(resourcePath);
        }
        return stored.get();
    }
};
