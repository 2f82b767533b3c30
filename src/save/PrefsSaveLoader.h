#pragma once

#include "engine/Status.h"
#include "save/AbstractSaveLoader.h"

// The back-end in use on every platform: each key's text is one string of the engine's preferences
// store, which is written to disk atomically on every save.
class PrefsSaveLoader : public AbstractSaveLoader {
public:
    bool UseSaveWritePermission() override { return false; }
    bool GetSaveWritePermission() override { return true; }
    void Save(const std::string& key, const std::string& data,
              std::function<void(SaveLoadResultType)> onDoneCallback) override;
    void Load(const std::string& key,
              std::function<void(std::optional<std::string>)> onDoneCallback) override;
    std::optional<std::string> ForceLoad(const std::string& key) override;
    void Delete(const std::string& key) override;
    void Clear() override;

protected:
    // Sets the preferences string and writes the store; the error says why the text did not reach disk.
    static engine::Status Store(const std::string& key, const std::string& data);
};
