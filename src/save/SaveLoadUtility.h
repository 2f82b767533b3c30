#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ClassState.h"
#include "engine/Routine.h"
#include "save/SaveLoadUtilityData.h"
#include "save/SaveLoadUtilitySave.h"

class ApplicationManager;

// The one store of small persistent values: integers and strings under string keys, kept in memory and
// written as a single record through the keyed save manager. A static front over a lazily created
// instance that lives for the whole run.
class SaveLoadUtility {
public:
    using SaveLoadUtilitySave = ::SaveLoadUtilitySave;
    using SaveLoadUtilityData = ::SaveLoadUtilityData;

    static constexpr double TIME_BETWEEN_AUTO_SAVES = 20.0;
    static constexpr int AUTO_SAVE_FREQUENCY = 1;
    static constexpr const char* SAVE_KEY = "SAVE_LOAD_UTILITY_SAVE_KEY";

    static void Initialize(std::function<void()> onDoneCallback);
    static bool IsReady() { return _isReady; }
    static void SetInt(const std::string& key, int data);
    static void SetString(const std::string& key, std::optional<std::string> data);
    static int GetInt(const std::string& key, int defaultTo);
    static std::optional<std::string> GetString(const std::string& key, std::optional<std::string> defaultTo);
    // The key must exist: a missing key throws std::out_of_range to the caller, who tests HasKey first.
    static int GetInt(const std::string& key);
    static std::optional<std::string> GetString(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static bool Save();
    static bool ForceSave();
    static bool CanUseSaveLoadUtility() { return true; }

    ~SaveLoadUtility();
    SaveLoadUtility(const SaveLoadUtility&) = delete;
    SaveLoadUtility& operator=(const SaveLoadUtility&) = delete;

private:
    SaveLoadUtility();

    static SaveLoadUtility& Current();
    static void OnSaveFailed(const std::string& key);
    static engine::Routine ReadyCheck(std::function<void()> onDoneCallback);
    static void StartReadyCheck(std::function<void()> onDoneCallback);

    void OnApplicationManagerInitialized(ApplicationManager* manager);
    void SubscribeToPreQuitSave();
    void OnSaveBeforeQuit();
    // The answer is the manager's copy of its record, taken over whole.
    void OnSaveLoadUtilityLoaded(bool succ, SaveLoadUtilitySave save);
    void Reload(std::function<void()> onDoneCallback);
    void ReloadInternal();
    void ReloadOnContextChange();
    void OnPreReload();
    void OnReloadComplete();

    static inline engine::ClassState<std::unique_ptr<SaveLoadUtility>> _instance;
    static inline engine::ClassState<bool> _isReady;

    double _lastSaveTime = 0.0;
    int _autoSaveCount = 0;
    SaveLoadUtilityData m_currentSave;
    bool _isSaveClearedAfterContextChange = true;
};
