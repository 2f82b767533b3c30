#pragma once

#include <functional>
#include <optional>
#include <string>

#include "save/SaveLoadResultType.h"

// Storage back-end of the keyed save manager: where its XML texts are kept. The manager talks to its
// back-end only through these operations. A null text (std::nullopt) means nothing is stored.
class AbstractSaveLoader {
public:
    virtual ~AbstractSaveLoader() = default;

    virtual bool IsSaveLoaderEnabledForCurrentUser() { return true; }
    virtual bool UseSaveWritePermission() = 0;
    virtual bool GetSaveWritePermission() = 0;
    virtual void SubscribeToWritePermissionChange(std::function<void(bool)> action) { (void)action; }
    virtual void Save(const std::string& key, const std::string& data,
                      std::function<void(SaveLoadResultType)> onDoneCallback) = 0;
    virtual void Load(const std::string& key,
                      std::function<void(std::optional<std::string>)> onDoneCallback) = 0;
    virtual std::optional<std::string> ForceLoad(const std::string& key) = 0;
    virtual void Delete(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual bool IsReady() { return true; }
    virtual void Setup(std::function<void()> onInitializedDoneCallback,
                       std::function<void(bool)> onStorageContextChanged) {
        (void)onStorageContextChanged;
        if (onInitializedDoneCallback) {
            onInitializedDoneCallback();
        }
    }
    virtual void Unsetup() {}
    virtual void CustomUpdate() {}
};
