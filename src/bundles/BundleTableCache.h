#pragma once

#include <memory>
#include <string_view>

#include "bundles/ABResourcesRuntimeManager.h"

// Holds a bundle table once it has loaded; while it has not, every access tries the load again.
template <class T>
class BundleTableCache {
public:
    static T* Get(std::string_view resourcePath) {
        static std::shared_ptr<T> stored;
        if (!stored) {
            stored = ABResourcesRuntimeManager::ResourcesLoad<T>(resourcePath);
        }
        return stored.get();
    }
};
