/*
 * Keeps keyed save records in memory and moves them to and from a save loader. Create sets the
 * loader up; when the loader reports ready, a pass reads the known keys one after another into
 * _saveDataMap, and then the SaveUpdate loop starts. Save puts a record in the map and its key in
 * _saveQueue, from which the loop writes one key at a time and waits for the answer. A flush for
 * quitting makes that loop step aside, writes the rest and then allows the quit. When the storage
 * goes away the maps and the queue are emptied, and the next ready signal loads again.
 */
#include "save/SaveLoadManager.h"

#include "core/ApplicationManager.h"
#include "core/DLog.h"
#include "core/TextForm.h"
#include "engine/Application.h"
#include "engine/AsideCopy.h"
#include "engine/FileSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "save/PrefsSaveLoader.h"
#include "save/SaveLoadUIDisplay.h"
#include "save/SaveRecordXml.h"
#include "ui/MessageSystem.h"

engine::Ref<SaveLoadManager> SaveLoadManager::_instance;

namespace {

// As the engine's timed waits compare: a wait of whole frames ends on its frame despite rounding.
constexpr double kTimeTolerance = 1e-9;

// Holds the loader given to UseSaveLoader until the next Create takes it, so a manager that
// already exists keeps the loader it has.
engine::ClassState<std::unique_ptr<AbstractSaveLoader>> nextSaveLoader;

}  // namespace

SaveLoadManager& SaveLoadManager::Instance() {
    if (!_instance) {
        engine::Log::Warning("SaveLoadManager.Initialize :- instance == null");
        engine::GameObject* object = engine::GameObject::Create("SaveLoadManager");
        SaveLoadManager* manager = object->AddComponent<SaveLoadManager>();
        // Set before Create runs: code reached from Create that calls Instance() then finds this
        // manager instead of building a second one.
        _instance = manager;
        manager->Create();
    }
    return *_instance;
}

bool SaveLoadManager::HasRawInstance() {
    return static_cast<bool>(_instance);
}

void SaveLoadManager::InstallFlushHook() {
    // Looks the manager up at the time of the flush instead of capturing it, so the hook does not
    // depend on the life of one particular instance.
    ApplicationManager::ForceFlushHook = [](bool isQuitting) { Instance().ForceFlush(isQuitting); };
}

void SaveLoadManager::UseSaveLoader(std::unique_ptr<AbstractSaveLoader> saveLoader) {
    nextSaveLoader = std::move(saveLoader);
}

void SaveLoadManager::Create() {
    InstallFlushHook();
    SaveLoadDataManager* settings = SaveLoadDataManager::Instance();
    // Without its settings the manager still loads and writes the known keys, with the defaults; the
    // missing asset is not reported, as the settings asset never is.
    if (settings != nullptr) {
        _keyTypeMap = settings->KeyTypeMap;
        _preQuitExtraTimeDelay = settings->PreQuitExtraTimeDelay;
    }
    if (settings != nullptr && settings->UseUIWhileSaving) {
        engine::GameObject* indicator =
            settings->SaveLoadUIDisplayTemplate
                ? settings->SaveLoadUIDisplayTemplate->Instantiate(GetGameObject())
                : nullptr;
        if (indicator != nullptr) {
            if (auto* display = indicator->GetComponent<SaveLoadUIDisplay>()) {
                display->Initialize();
            }
        }
    }
    engine::Object::KeepAcrossLoads(GetGameObject());
    _saveLoader = nextSaveLoader ? std::unique_ptr<AbstractSaveLoader>(std::move(nextSaveLoader))
                                 : std::make_unique<PrefsSaveLoader>();
    // The loader is stored in _saveLoader before this call because the ready callback uses it,
    // even if it comes from within Setup. Both callbacks capture this and must not run once the
    // manager is destroyed.
    _saveLoader->Setup([this] { OnSaveLoaderInitialized(); },
                       [this](bool isInitialized) { OnSaveLoaderStorageContextChanged(isInitialized); });
}

void SaveLoadManager::Update() {
    if (_saveLoader) {
        _saveLoader->CustomUpdate();
    }
}

void SaveLoadManager::OnDestroy() {
    if (_saveLoader) {
        _saveLoader->Unsetup();
    }
    // A manager that is not the current instance must not clear the reference to the one that is.
    if (_instance.Get() == this) {
        _instance.Reset();
    }
}

void SaveLoadManager::OnSaveLoaderInitialized() {
    engine::Log::Error(std::string("SaveLoadManager :- OnSaveLoaderInitialized _isSaveLoaderInitialized=") +
                       TextForm::Of(_isSaveLoaderInitialized));
    _isSaveLoaderInitialized = true;
    if (_saveLoader->UseSaveWritePermission()) {
        // Updates the flag that SaveAllInternal polls while it waits for permission to write.
        _saveLoader->SubscribeToWritePermissionChange([this](bool value) { _hasWritePermission = value; });
    }
    // The ready signal can come more than once. A pass that is running or finished is not started
    // again from here.
    if (!_didLoadEverything && !_loadAllTask) {
        LoadAll(nullptr, [this] { OnStorageSpaceReadyToWriteInternal(); });
    }
}

void SaveLoadManager::OnSaveLoaderStorageContextChanged(bool isInitialized) {
    engine::Log::Error(std::string("SaveLoadManager :- OnSaveLoaderStorageContextChanged isInitialized= ") +
                       TextForm::Of(isInitialized));
    if (isInitialized) {
        OnSaveLoaderInitialized();
        return;
    }
    // From here on, all that belonged to the old storage is dropped, including queued records that
    // were not written yet. With _waitingKey empty, a load answer that arrives before the next
    // pass begins is ignored.
    _isSaveLoaderInitialized = false;
    PreloadDataDict.clear();
    _saveDataMap.clear();
    _unkeptKeys.clear();
    _saveQueue.clear();
    _waitingKey.reset();
    _didLoadEverything = false;
    _waitingForSave = false;
    // The routines are stopped while their handles are still held; the handles are emptied
    // afterwards, so that the tests for a running loop or pass let new ones start.
    StopRoutine(_saveUpdateRoutine);
    StopRoutine(_loadAllTask);
    _saveUpdateRoutine = {};
    _loadAllTask = {};
    _isRequestingForceFlush = false;
    _canForceFlush = false;
    // Listeners are told when the old records are already gone. OnStorageContextChanged follows
    // later, after the next load pass.
    OnPreStorageContextChanged.Invoke();
}

void SaveLoadManager::OnStorageSpaceReadyToWriteInternal() {
    // Keeps a single write loop. As this runs when the load pass is done, keys queued earlier wait
    // in the queue until then.
    if (!_saveUpdateRoutine) {
        _saveUpdateRoutine = StartRoutine(SaveUpdate());
    }
    OnStorageContextChanged.Invoke();
}

void SaveLoadManager::Save(const std::string& key, Record data) {
    // The record becomes shared and const, so the map, a write and a pending retry can hold the
    // same one without any of them changing it.
    Instance().StoreAndQueue(key, std::make_shared<const Record>(std::move(data)));
}

void SaveLoadManager::StoreAndQueue(const std::string& key, SharedRecord data) {
    if (!_didLoadEverything) {
        DLog::LogWarning("SaveLoadManager :- calling save before loadAll finished!");
    }
    _saveDataMap[key] = SaveData{key, std::move(data), true};
    // A key can be queued twice, and a write takes the newest record from the map. If \"a\" is
    // saved as 1 and then as 2 before the loop runs, the queue holds \"a\" twice and both writes
    // store 2.
    _saveQueue.push_back(key);
}

void SaveLoadManager::SaveWithoutSet(const std::string& key) {
    SaveLoadManager& manager = Instance();
    if (!manager._didLoadEverything) {
        DLog::LogWarning("SaveLoadManager :- calling save before loadAll finished!");
    }
    // The key must already have a record, since at() does not create one.
    manager._saveDataMap.at(key).NotSaved = true;
    manager._saveQueue.push_back(key);
}

// The pointer is borrowed from the map. Saving the same key again or a change of storage can free
// the record, so do not keep it across frames.
const SaveLoadManager::Record* SaveLoadManager::FindRecord(const std::string& key) const {
    auto found = _saveDataMap.find(key);
    return found == _saveDataMap.end() ? nullptr : found->second.Data.get();
}

void SaveLoadManager::LoadAll(std::function<void(float)> onProgressCallback,
                              std::function<void()> onDoneCallback) {
    if (!_isSaveLoaderInitialized) {
        // The done callback is not called on this path.
        engine::Log::Error("SaveLoadManager :- LoadAll Error :- SaveLoader is not Initialized");
        return;
    }
    if (_didLoadEverything) {
        if (onDoneCallback) {
            onDoneCallback();
        }
        return;
    }
    _loadAllTask = StartRoutine(LoadAllInternal(std::move(onProgressCallback), std::move(onDoneCallback)));
}

engine::Routine SaveLoadManager::LoadAllInternal(std::function<void(float)> onProgressCallback,
                                                 std::function<void()> onDoneCallback) {
    // A copy, because the loop is suspended between keys and must not depend on the member staying
    // unchanged.
    const SaveLoadDataManager::KeyTypes keys = _keyTypeMap;
    const float count = static_cast<float>(keys.size());
    int done = 0;
    for (const auto& [key, type] : keys) {
        // Must be set before Load: a loader may answer inside that call. Set afterwards, the key
        // would be marked as waiting when its answer had already come, and the loop below would
        // never end.
        _waitingKey = key;
        // Keeps an entry that is already there, so a false set before the pass still counts. A
        // listener of the event can also set it to false, and the key is then skipped.
        PreloadDataDict.try_emplace(key, true);
        OnLoadAllPreLoadEvent.Invoke(key);
        if (!PreloadDataDict[key]) {
            _waitingKey.reset();
        } else {
            _saveLoader->Load(key, [this](std::optional<std::string> text) {
                OnLoaderSingleLoadDoneCallback(std::move(text));
            });
        }
        while (_waitingKey) {
            co_await engine::NextFrame{};
        }
        ++done;
        if (onProgressCallback) {
            // With the two default keys this reports 0.5 and then 1.0; skipped keys count as done
            // too.
            onProgressCallback(static_cast<float>(done) / count);
        }
    }
    // Set before the callback, so that code called from it already sees the pass as finished.
    _didLoadEverything = true;
    _loadAllTask = {};
    if (onDoneCallback) {
        onDoneCallback();
    }
}

void SaveLoadManager::OnLoaderSingleLoadDoneCallback(std::optional<std::string> text) {
    if (!_waitingKey) {
        return;
    }
    const std::string key = *_waitingKey;
    // No text means nothing is stored for the key, which then simply has no record.
    if (text) {
        for (const auto& [mapKey, type] : _keyTypeMap) {
            if (mapKey != key) {
                continue;
            }
            if (auto record = SaveRecordXml::Parse(type, *text)) {
                // NotSaved is false because the record has just come from the storage.
                _saveDataMap[key] = SaveData{key, std::make_shared<const Record>(std::move(*record)), false};
            } else {
                KeepUnreadableText(key, *text, record.Message());
            }
            break;
        }
    }
    // Reached for readable, unreadable and absent text alike, because LoadAllInternal does not go
    // on to the next key until this is empty.
    _waitingKey.reset();
}

void SaveLoadManager::KeepUnreadableText(const std::string& key, const std::string& text,
                                         const std::string& problem) {
    // The key is left without a record, so the pass still ends and the key reads as never written. The
    // next write of the key replaces the stored text, so the text is kept aside first, beside the
    // preferences; when it cannot be, the key is not written this run.
    const std::string what = "SaveLoadManager :- stored text of key \"" + key + "\" is not readable (" +
                             problem + "), it is ignored";
    const base::Result<engine::AsideCopy::Kept> kept = engine::AsideCopy::OfText(
        text, engine::FileSystem::Join(engine::Application::PersistentDataPath(), key + ".bad"));
    if (!kept) {
        // Write refuses the keys in this set, which protects the stored text from being replaced.
        _unkeptKeys.insert(key);
        engine::Log::Error(what + "; it could not be kept aside (" + kept.Message() +
                           "), so the key is not written over");
        return;
    }
    engine::Log::Error(what + "; the text is kept as " + kept->path +
                       (kept->earlier ? " (by an earlier start)" : ""));
}

void SaveLoadManager::WarnLoadBeforeLoadAll(const std::string& key, bool asError) const {
    const std::string text =
        "SaveLoadManager :- calling load before loadAll finished with key \"" + key + "\"";
    if (asError) {
        DLog::LogError(text);
    } else {
        DLog::LogWarning(text);
    }
}

void SaveLoadManager::LogLoadAsyncFailed() const {
    engine::Log::Error(
        "SaveLoadManager Load Failed :- possibly first gameplay and there is no game data yet");
}

void SaveLoadManager::LoadAsyncInternal(const std::string& key,
                                        std::function<void(bool, const Record*)> onDone,
                                        bool suppressWarnings) {
    if (!suppressWarnings && !_didLoadEverything) {
        WarnLoadBeforeLoadAll(key, true);
    }
    // A record already in the map is handed over before this method returns, even while the load
    // pass is still running. Otherwise an unfinished pass means waiting in LoadAsyncCheck, and a
    // finished one means failure at once.
    if (const Record* record = FindRecord(key)) {
        onDone(true, record);
        return;
    }
    if (!_didLoadEverything) {
        StartRoutine(LoadAsyncCheck(key, std::move(onDone)));
        return;
    }
    LogLoadAsyncFailed();
    onDone(false, nullptr);
}

// Takes the key by value, since the routine can outlive the caller's string.
engine::Routine SaveLoadManager::LoadAsyncCheck(std::string key,
                                                std::function<void(bool, const Record*)> onDone) {
    if (!_isSaveLoaderInitialized) {
        engine::Log::Error(
            "SaveLoadManager :- LoadAsyncCheck :- SaveLoader is not Initialized :- Waiting for Initialize");
    }
    engine::Log::Error("SaveLoadManager :- LoadAsyncCheck for _didLoadEverything");
    // A change of storage sets both flags to false, so a waiting load simply stays here until the
    // new storage has been read.
    while (!_didLoadEverything || !_isSaveLoaderInitialized) {
        co_await engine::NextFrame{};
    }
    engine::Log::Error("SaveLoadManager :- LoadAsyncCheck for _didLoadEverything = TRUE");
    const Record* record = FindRecord(key);
    onDone(record != nullptr, record);
}

// Never waits. Before the load pass ends, a key not yet read gives null just like a key without a
// record; LoadAsyncInternal is the way to wait for it.
const SaveLoadManager::Record* SaveLoadManager::LoadInternal(const std::string& key, bool suppressWarnings) {
    if (!_isSaveLoaderInitialized) {
        engine::Log::Error("SaveLoadManager :- Load Error :- SaveLoader is not Initialized");
        return nullptr;
    }
    if (!suppressWarnings && !_didLoadEverything) {
        WarnLoadBeforeLoadAll(key, false);
    }
    if (const Record* record = FindRecord(key)) {
        return record;
    }
    if (!_didLoadEverything) {
        engine::Log::Error("SaveLoadManager :- Load<T> _didLoadEverything = false");
    }
    engine::Log::Error("SaveLoadManager Load Failed");
    return nullptr;
}

void SaveLoadManager::ReportTypeError(const std::string& key) {
    engine::Log::Error("SaveLoadManager :- Load<T> type error :- the record of key \"" + key +
                       "\" is not of the requested type");
}

std::optional<std::string> SaveLoadManager::ForceLoadText(const std::string& key) {
    // Goes straight to the loader and past the map, so a record that is still queued does not show
    // in this text.
    std::optional<std::string> text = _saveLoader ? _saveLoader->ForceLoad(key) : std::nullopt;
    engine::Log::Error("SaveLoadManager: ForceLoad :- Read = " + text.value_or(""));
    return text;
}

void SaveLoadManager::SaveAll() {
    if (!_isSaveLoaderInitialized) {
        engine::Log::Error("SaveLoadManager :- SaveAll Error :- SaveLoader is not Initialized");
        return;
    }
    StartRoutine(SaveAllInternal());
}

void SaveLoadManager::Write(const std::string& key, SharedRecord data,
                            std::function<void(SaveLoadResultType)> onDone) {
    // Remembered before the refusal below, because its callback can lead straight into
    // SavingDoneCallback, which takes the failed record from _lastData.
    _lastKey = key;
    _lastData = std::move(data);
    if (_unkeptKeys.count(key) != 0) {
        engine::Log::Error("SaveLoadManager :- key \"" + key +
                           "\" is not written: its unreadable stored text could not be kept aside");
        if (onDone) {
            onDone(SaveLoadResultType::UnknownError);
        }
        return;
    }
    // Uses _lastData because data was moved from above.
    _saveLoader->Save(key, SaveRecordXml::ToXml(*_lastData), std::move(onDone));
}

engine::Routine SaveLoadManager::SaveAllInternal() {
    // Takes the keys in queue order. When a flush is requested it leaves early with the remaining
    // keys still queued, for ForceFlushRoutine to write.
    while (!_saveQueue.empty()) {
        engine::Log::Error("SaveLoadManager :- SaveAllInternal");
        const std::string key = _saveQueue.front();
        _saveQueue.pop_front();
        auto found = _saveDataMap.find(key);
        if (found != _saveDataMap.end()) {
            found->second.NotSaved = false;
            // Set before Write, since the answer may come within that call and clear it. Setting
            // it afterwards would leave the loop waiting for an answer already given.
            _waitingForSave = true;
            OnSaveStartedReport.Invoke(key);
            Write(key, found->second.Data,
                  [this, key](SaveLoadResultType result) { SavingDoneCallback(key, result); });
        }
        // Lets at least one frame pass per key, even when the answer was immediate or the key had
        // no record.
        do {
            co_await engine::NextFrame{};
            if (_isRequestingForceFlush) {
                // A write already handed over may still be unanswered at this point. Its key has
                // left the queue and is not written a second time by the flush.
                co_return;
            }
        } while (_waitingForSave);
        if (_saveLoader->UseSaveWritePermission()) {
            // Asked after a write, so the wait for permission falls between this key and the next.
            // The subscription or a flush request ends it.
            _hasWritePermission = _saveLoader->GetSaveWritePermission();
            while (!_hasWritePermission) {
                co_await engine::NextFrame{};
                if (_isRequestingForceFlush) {
                    co_return;
                }
            }
        }
    }
}

void SaveLoadManager::SavingDoneCallback(const std::string& key, SaveLoadResultType saveLoadResultType) {
    if (saveLoadResultType != SaveLoadResultType::Success) {
        engine::Log::Error(std::string("SAVE LOAD ERROR :: DISPLAY MESSAGE TO USER! resultType=") +
                           std::string(SaveLoadResultTypeName(saveLoadResultType)));
        // The retry holds its own share of the record, so it still has it if the map is emptied
        // before the player answers.
        SharedRecord failedRecord = _lastData ? _lastData : _saveDataMap.at(key).Data;
        MessageSystem::ShowMessage(
            SaveLoadDataManager::SaveLoadResultToMessageType(saveLoadResultType),
            [] { engine::Log::Error("SaveLoadManager :- Unknown Error"); },
            [key, failedRecord] {
                // The player may answer much later, so the manager is looked up then; if there is
                // none, nothing happens.
                if (SaveLoadManager* manager = _instance.Get()) {
                    manager->Retry(key, failedRecord);
                }
            });
        OnSaveFailed.Invoke(key);
    }
    // Cleared after a failure too, so one failed key does not block the others. The failed key is
    // queued again only through Retry.
    _waitingForSave = false;
    OnSaveEndedReport.Invoke();
}

void SaveLoadManager::Retry(const std::string& key, SharedRecord failedRecord) {
    // The retry writes the key's newest record: a record stored after the failed one is never replaced by
    // the older failed one. Only when the key lost its record meanwhile does the failed record come back.
    auto found = _saveDataMap.find(key);
    if (found != _saveDataMap.end()) {
        StoreAndQueue(key, found->second.Data);
    } else {
        StoreAndQueue(key, std::move(failedRecord));
    }
}

engine::Routine SaveLoadManager::SaveUpdate() {
    while (true) {
        co_await engine::NextFrame{};
        // A nested routine is a new coroutine frame: started only when there is a record to write, so
        // that the frames between saves allocate nothing.
        if (!_saveQueue.empty()) {
            co_await SaveAllInternal();
        }
        // Reached with an empty queue or after SaveAllInternal left early because of the flush.
        if (_isRequestingForceFlush) {
            if (_preQuitExtraTimeDelay > 0.0f) {
                // Scaled time, but never longer than as much real time: a stopped clock (time scale 0)
                // would otherwise hold the quit for ever.
                const double scaledEnd = engine::Time::ScaledTime() + _preQuitExtraTimeDelay - kTimeTolerance;
                const double realEnd =
                    engine::Time::RealtimeSinceStartup() + _preQuitExtraTimeDelay - kTimeTolerance;
                // With a delay of 2, a scaled time of 10 and a real time of 50, the wait ends at
                // scaled 12 or real 52, whichever comes first. At half speed the scaled clock
                // shows only 11 when the real one reaches 52, and the wait ends there.
                const engine::WaitUntil delayOver{[scaledEnd, realEnd] {
                    return engine::Time::ScaledTime() >= scaledEnd ||
                           engine::Time::RealtimeSinceStartup() >= realEnd;
                }};
                co_await delayOver;
            }
            // Releases ForceFlushRoutine. This loop ends here, so the two do not take keys from
            // the queue side by side.
            _canForceFlush = true;
            _saveUpdateRoutine = {};
            co_return;
        }
    }
}

void SaveLoadManager::ForceFlush(bool isQuitting) {
    // Without a quit, the whole queue is handed to the loader within this call. No frame passes,
    // no save events are raised, and with no callback a failed write shows no message.
    if (!isQuitting) {
        while (!_saveQueue.empty()) {
            const std::string key = _saveQueue.front();
            _saveQueue.pop_front();
            auto found = _saveDataMap.find(key);
            if (found == _saveDataMap.end()) {
                continue;
            }
            found->second.NotSaved = false;
            Write(key, found->second.Data, nullptr);
        }
        return;
    }
    if (ApplicationManager::HasRawInstance()) {
        // Holds the quit back until ForceFlushRoutine has finished and allows it again.
        ApplicationManager::Instance().SetCanQuit(false);
    }
    _isRequestingForceFlush = true;
    // Without a running write loop nobody would step aside for the flush, and the quit would wait for
    // ever; the flush then goes ahead at once.
    _canForceFlush = !_saveUpdateRoutine;
    StartRoutine(ForceFlushRoutine());
}

engine::Routine SaveLoadManager::ForceFlushRoutine() {
    while (!_canForceFlush) {
        co_await engine::NextFrame{};
    }
    // Must be cleared before SaveAllInternal starts, which would otherwise take it as a request to
    // step aside and leave after its first key.
    _isRequestingForceFlush = false;
    co_await SaveAllInternal();
    if (ApplicationManager::HasRawInstance()) {
        ApplicationManager::Instance().SetCanQuit(true);
    }
}

bool SaveLoadManager::IsSaveLoaderEnabledForCurrentUser() {
    // Without a loader the answer is false.
    return _saveLoader ? _saveLoader->IsSaveLoaderEnabledForCurrentUser() : false;
}
