#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "core/SafeEvent.h"
#include "engine/ClassState.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "save/AbstractSaveLoader.h"
#include "save/SaveLoadDataManager.h"
#include "save/SaveLoadResultType.h"
#include "save/SaveLoadUtilitySave.h"
#include "save/SaveRecordXml.h"

// Keeps typed records under string keys: loads every known key at start, answers reads from memory, and
// writes queued keys one record at a time as XML through its storage back-end.
class SaveLoadManager : public engine::Component {
public:
    using SaveLoadResultType = ::SaveLoadResultType;
    using Record = SaveRecordXml::Record;

    // A record is never changed once stored: the write in flight, a retry and the key's entry share it.
    using SharedRecord = std::shared_ptr<const Record>;

    struct SaveData {
        std::string Key;
        SharedRecord Data;
        bool NotSaved = false;
    };

    static SaveLoadManager& Instance();
    static bool HasRawInstance();
    // The back-end the next created manager takes in place of the preferences back-end: a console
    // back-end made live, or a test's own.
    static void UseSaveLoader(std::unique_ptr<AbstractSaveLoader> saveLoader);
    // Makes the application manager's flushes reach this manager, creating it when a flush comes first.
    static void InstallFlushHook();

    static void Save(const std::string& key, Record data);
    static void SaveWithoutSet(const std::string& key);

    template <typename T>
    static bool Load(const std::string& key, T& data, bool suppressWarnings = false);
    template <typename T>
    static void LoadAsync(const std::string& key, std::function<void(bool, T)> onDoneCallback,
                          bool suppressWarnings = false);
    template <typename T>
    T Read(const std::string& key);

    void LoadAll(std::function<void(float)> onProgressCallback, std::function<void()> onDoneCallback);
    void SaveAll();
    void ForceFlush(bool isQuitting);
    bool IsSaveLoaderEnabledForCurrentUser();

    static inline engine::ClassState<Brindlemark::SafeEvent<std::string>> OnLoadAllPreLoadEvent;
    static inline engine::ClassState<Brindlemark::SafeEvent<>> OnPreStorageContextChanged;
    static inline engine::ClassState<Brindlemark::SafeEvent<>> OnStorageContextChanged;
    static inline engine::ClassState<Brindlemark::SafeEvent<std::string>> OnSaveFailed;
    Brindlemark::SafeEvent<std::string> OnSaveStartedReport;
    Brindlemark::SafeEvent<> OnSaveEndedReport;

    std::map<std::string, bool> PreloadDataDict;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Ref<SaveLoadManager> _instance;

    void Create();
    void OnSaveLoaderInitialized();
    void OnSaveLoaderStorageContextChanged(bool isInitialized);
    void OnStorageSpaceReadyToWriteInternal();
    void OnLoaderSingleLoadDoneCallback(std::optional<std::string> text);
    void SavingDoneCallback(const std::string& key, SaveLoadResultType saveLoadResultType);
    void Retry(const std::string& key, SharedRecord failedRecord);
    void StoreAndQueue(const std::string& key, SharedRecord data);
    void Write(const std::string& key, SharedRecord data, std::function<void(SaveLoadResultType)> onDone);
    const Record* FindRecord(const std::string& key) const;
    void WarnLoadBeforeLoadAll(const std::string& key, bool asError) const;
    void LogLoadAsyncFailed() const;
    template <typename T>
    static T As(const Record* record);

    engine::Routine LoadAllInternal(std::function<void(float)> onProgressCallback,
                                    std::function<void()> onDoneCallback);
    engine::Routine SaveAllInternal();
    engine::Routine SaveUpdate();
    engine::Routine ForceFlushRoutine();
    engine::Routine LoadAsyncCheck(std::string key, std::function<void(bool, const Record*)> onDone);
    void LoadAsyncInternal(const std::string& key, std::function<void(bool, const Record*)> onDone,
                           bool suppressWarnings);
    const Record* LoadInternal(const std::string& key, bool suppressWarnings);
    // A synchronous read of a record under another type than the one stored: logged at error level, and
    // the read fails.
    static void ReportTypeError(const std::string& key);
    std::optional<std::string> ForceLoadText(const std::string& key);
    void KeepUnreadableText(const std::string& key, const std::string& text, const std::string& problem);

    SaveLoadDataManager::KeyTypes _keyTypeMap = SaveLoadDataManager::DefaultKeyTypeMap();
    float _preQuitExtraTimeDelay = 2.0f;
    std::unique_ptr<AbstractSaveLoader> _saveLoader;
    bool _isSaveLoaderInitialized = false;
    std::map<std::string, SaveData> _saveDataMap;
    std::deque<std::string> _saveQueue;
    std::optional<std::string> _waitingKey;
    bool _didLoadEverything = false;
    bool _waitingForSave = false;
    engine::RoutineHandle _loadAllTask;
    engine::RoutineHandle _saveUpdateRoutine;
    bool _isRequestingForceFlush = false;
    bool _canForceFlush = false;
    bool _hasWritePermission = true;
    std::string _lastKey;
    SharedRecord _lastData;
    // Keys whose stored text was unreadable and could not be kept aside: writing them would lose it.
    std::set<std::string> _unkeptKeys;
};

template <typename T>
T SaveLoadManager::As(const Record* record) {
    if (record != nullptr) {
        if (const T* value = std::get_if<T>(record)) {
            return *value;
        }
    }
    return T{};
}

template <typename T>
bool SaveLoadManager::Load(const std::string& key, T& data, bool suppressWarnings) {
    const Record* record = Instance().LoadInternal(key, suppressWarnings);
    data = As<T>(record);
    if (record != nullptr && !std::holds_alternative<T>(*record)) {
        ReportTypeError(key);
        return false;
    }
    return record != nullptr;
}

template <typename T>
void SaveLoadManager::LoadAsync(const std::string& key, std::function<void(bool, T)> onDoneCallback,
                                bool suppressWarnings) {
    Instance().LoadAsyncInternal(
        key, [onDoneCallback](bool found, const Record* record) { onDoneCallback(found, As<T>(record)); },
        suppressWarnings);
}

template <typename T>
T SaveLoadManager::Read(const std::string& key) {
    std::optional<std::string> text = ForceLoadText(key);
    if (!text) {
        return T{};
    }
    constexpr auto type = std::is_same_v<T, int> ? SaveLoadDataManager::RecordType::Int
                                                 : SaveLoadDataManager::RecordType::SaveLoadUtilitySave;
    const base::Result<Record> record = SaveRecordXml::Parse(type, std::move(*text));
    return As<T>(record ? &*record : nullptr);
}
