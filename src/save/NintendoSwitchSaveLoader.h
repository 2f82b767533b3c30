#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "save/AbstractSaveLoader.h"
#include "save/NintendoSwitchWriteCounter.h"

// Console back-end kept for its payload format and write limiting; the console storage itself is not
// part of this system, so it stores nothing and is never created by the save manager.
class NintendoSwitchSaveLoader : public AbstractSaveLoader {
public:
    static constexpr int JOURNAL_FILE_SIZE_FULLSIZE = 20971520;
    static constexpr int JOURNAL_SYSTEM_HEADER_SIZE = 32768;
    static constexpr int JOURNAL_FILE_SIZE = JOURNAL_FILE_SIZE_FULLSIZE - JOURNAL_SYSTEM_HEADER_SIZE;
    static constexpr const char* mountName = "MySave";
    static constexpr const char* fileName = "MySaveData";
    static constexpr int saveDataVersion = 1;

    ~NintendoSwitchSaveLoader() override;

    bool UseSaveWritePermission() override { return true; }
    bool GetSaveWritePermission() override { return WritePermission; }
    void SubscribeToWritePermissionChange(std::function<void(bool)> action) override;
    void Save(const std::string& key, const std::string& myData,
              std::function<void(SaveLoadResultType)> onDoneCallback) override;
    void Load(const std::string& key,
              std::function<void(std::optional<std::string>)> onDoneCallback) override;
    std::optional<std::string> ForceLoad(const std::string& key) override;
    void Delete(const std::string& key) override;
    void Clear() override;
    void Setup(std::function<void()> onInitializedDoneCallback,
               std::function<void(bool)> onStorageContextChanged) override;
    void Unsetup() override;
    void CustomUpdate() override;

    // The versioned payload a save writes: version, 7-bit length prefix, UTF-8 text.
    static std::vector<std::uint8_t> BuildPayload(const std::string& text);
    static std::string GetFilePath(const std::string& mount, const std::string& keyFileName);

    std::unique_ptr<NintendoSwitchWriteCounter> WriteCounter;
    bool WritePermission = true;

private:
    void InternalSave(const std::string& key, const std::string& myData);
    void InternalWrite(const std::vector<std::uint8_t>& payload);
    void CallbackOnWritePermissionChanged(bool writePermission);

    std::function<void(bool)> _writePermissionChangeCallback;
    bool _isMounted = false;
    bool _didInitialize = false;
};
