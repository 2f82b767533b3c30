/*
 * Keeps integers and strings by key in memory and hands them to the save manager as one record
 * under SAVE_KEY. The static calls reach a single instance through Current, whose constructor
 * subscribes to the manager's events and asks for the stored record. The answer updates
 * m_currentSave and sets _isReady, which ReadyCheck polls before it runs a caller's callback. A
 * changed storage context or a failed write of this record loads it again by the same path.
 * Setters change memory only, so Save or ForceSave must follow for a value to be stored.
 */
#include "save/SaveLoadUtility.h"

#include <utility>

#include "core/ApplicationManager.h"
#include "core/TextForm.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "save/SaveLoadManager.h"

namespace {

using NoArgs = Brindlemark::SafeEventListener<>;
using KeyArg = Brindlemark::SafeEventListener<std::string>;
using ManagerArg = Brindlemark::SafeEventListener<ApplicationManager*>;

}  // namespace

SaveLoadUtility::SaveLoadUtility() {
    _isSaveClearedAfterContextChange = true;
    SaveLoadManager::OnSaveFailed.AddListener(KeyArg::Static<&SaveLoadUtility::OnSaveFailed>());
    // The quit event is a member of the application manager, so while there is none the
    // subscription waits for the announcement of one.
    if (ApplicationManager::HasRawInstance()) {
        SubscribeToPreQuitSave();
    } else {
        ApplicationManager::OnApplicationManagerInitialized.AddListener(
            ManagerArg::Bind<&SaveLoadUtility::OnApplicationManagerInitialized>(this));
    }
    SaveLoadManager::OnPreStorageContextChanged.AddListener(
        NoArgs::Bind<&SaveLoadUtility::OnPreReload>(this));
    SaveLoadManager::OnStorageContextChanged.AddListener(
        NoArgs::Bind<&SaveLoadUtility::ReloadOnContextChange>(this));
    engine::Log::Error("SaveLoadUtility :- SaveLoadUtility- new SaveLoadUtilityData");
    m_currentSave = SaveLoadUtilityData{};
    // The callback uses this and not Current(): an answer given while the constructor still runs
    // finds _instance null, and Current() would then construct a second store.
    SaveLoadManager::LoadAsync<SaveLoadUtilitySave>(
        SAVE_KEY,
        [this](bool succ, SaveLoadUtilitySave save) { OnSaveLoadUtilityLoaded(succ, std::move(save)); },
        false);
}

namespace {

// At the end of a run the events may already be cleared; only what is still held is taken out.
template <typename Event, typename Listener>
void RemoveIfHeld(Event& event, const Listener& listener) {
    if (event.HasListener(listener)) {
        event.RemoveListener(listener);
    }
}

}  // namespace

// The bound listeners hold this object's address, so they must not outlive it. The application
// manager is asked for only if it exists at this point.
SaveLoadUtility::~SaveLoadUtility() {
    RemoveIfHeld(SaveLoadManager::OnSaveFailed, KeyArg::Static<&SaveLoadUtility::OnSaveFailed>());
    RemoveIfHeld(SaveLoadManager::OnPreStorageContextChanged,
                 NoArgs::Bind<&SaveLoadUtility::OnPreReload>(this));
    RemoveIfHeld(SaveLoadManager::OnStorageContextChanged,
                 NoArgs::Bind<&SaveLoadUtility::ReloadOnContextChange>(this));
    RemoveIfHeld(ApplicationManager::OnApplicationManagerInitialized,
                 ManagerArg::Bind<&SaveLoadUtility::OnApplicationManagerInitialized>(this));
    if (ApplicationManager::HasRawInstance()) {
        RemoveIfHeld(ApplicationManager::Instance().OnInvokeSavePreQuitEvent,
                     NoArgs::Bind<&SaveLoadUtility::OnSaveBeforeQuit>(this));
    }
}

void SaveLoadUtility::OnApplicationManagerInitialized(ApplicationManager*) {
    SubscribeToPreQuitSave();
}

void SaveLoadUtility::SubscribeToPreQuitSave() {
    ApplicationManager::Instance().OnInvokeSavePreQuitEvent.AddListener(
        NoArgs::Bind<&SaveLoadUtility::OnSaveBeforeQuit>(this));
}

SaveLoadUtility& SaveLoadUtility::Current() {
    if (_instance == nullptr) {
        // Lives for the whole run. The answers of its own first load reach the object under construction,
        // which becomes the instance only once it is complete.
        _instance.reset(new SaveLoadUtility());
    }
    return *_instance;
}

void SaveLoadUtility::Initialize(std::function<void()> onDoneCallback) {
    engine::Log::Error(std::string("SaveLoadUtility :- Initialize _instance=") +
                       (_instance != nullptr ? "notNull" : "null") + " isReady = " + TextForm::Of(_isReady));
    // Called for its effect: the first call constructs the store and so starts the load that ends
    // in _isReady.
    Current();
    StartReadyCheck(std::move(onDoneCallback));
}

void SaveLoadUtility::StartReadyCheck(std::function<void()> onDoneCallback) {
    // This class is no component, so the save manager runs the routine for it.
    SaveLoadManager::Instance().StartRoutine(ReadyCheck(std::move(onDoneCallback)));
}

engine::Routine SaveLoadUtility::ReadyCheck(std::function<void()> onDoneCallback) {
    engine::Log::Error("SaveLoadUtility :- ReadyCheck Start...");
    // A context change during the wait clears the flag again, and the callback then waits for the
    // reload as well. If the flag is already set, the loop is skipped.
    while (!_isReady) {
        co_await engine::NextFrame{};
    }
    engine::Log::Error("SaveLoadUtility :- ReadyCheck End...");
    if (onDoneCallback) {
        onDoneCallback();
    }
}

void SaveLoadUtility::SetInt(const std::string& key, int data) {
    Current().m_currentSave.Ints[key] = data;
}

void SaveLoadUtility::SetString(const std::string& key, std::optional<std::string> data) {
    Current().m_currentSave.Strings[key] = std::move(data);
}

int SaveLoadUtility::GetInt(const std::string& key, int defaultTo) {
    const auto& ints = Current().m_currentSave.Ints;
    auto found = ints.find(key);
    return found == ints.end() ? defaultTo : found->second;
}

// The default stands in for a missing key only; a key stored with a null string returns null.
std::optional<std::string> SaveLoadUtility::GetString(const std::string& key,
                                                      std::optional<std::string> defaultTo) {
    const auto& strings = Current().m_currentSave.Strings;
    auto found = strings.find(key);
    return found == strings.end() ? defaultTo : found->second;
}

int SaveLoadUtility::GetInt(const std::string& key) {
    return Current().m_currentSave.Ints.at(key);
}

std::optional<std::string> SaveLoadUtility::GetString(const std::string& key) {
    return Current().m_currentSave.Strings.at(key);
}

bool SaveLoadUtility::HasKey(const std::string& key) {
    const SaveLoadUtilityData& data = Current().m_currentSave;
    // True if either key space holds the key, so it does not tell which of the throwing getters
    // would find it.
    return data.Ints.contains(key) || data.Strings.contains(key);
}

void SaveLoadUtility::DeleteKey(const std::string& key) {
    SaveLoadUtilityData& data = Current().m_currentSave;
    if (data.Ints.erase(key) == 0) {
        data.Strings.erase(key);
    }
}

// Saves at most once per interval and never creates the store. The interval counts from the last
// ForceSave, whoever called it: after one at 100 s, a call at 120 s is refused and one at 120.5 s
// goes through. As _lastSaveTime starts at 0, calls in the first 20 seconds of unscaled time are
// refused too.
bool SaveLoadUtility::Save() {
    if (_instance == nullptr) {
        return false;
    }
    if (engine::Time::UnscaledTime() <= _instance->_lastSaveTime + TIME_BETWEEN_AUTO_SAVES) {
        return false;
    }
    ++_instance->_autoSaveCount;
    return ForceSave();
}

// Hands over a copy of the values, so later setters do not alter the record being saved. The
// result says that the record was handed over, not that it was written.
bool SaveLoadUtility::ForceSave() {
    SaveLoadUtility& store = Current();
    store._lastSaveTime = engine::Time::UnscaledTime();
    engine::Log::Info("SaveLoadUtility: ForceSave");
    SaveLoadManager::Save(SAVE_KEY, SaveLoadUtilitySave::FromData(store.m_currentSave));
    return true;
}

void SaveLoadUtility::OnSaveBeforeQuit() {
    ForceSave();
}

void SaveLoadUtility::OnSaveLoadUtilityLoaded(bool succ, SaveLoadUtilitySave save) {
    engine::Log::Error("SaveLoadUtility :- OnSaveLoadUtilityLoaded");
    if (succ) {
        // Replaces the values in memory as a whole, including those set since the load was
        // requested. Moving the record selects the ToData overload that takes its lists without
        // copying.
        m_currentSave = std::move(save).ToData();
    } else {
        engine::Log::Error(
            std::string("SaveLoadUtility :- async load failed :- current save data stays the same "
                        "_isSaveClearedAfterContextChange=") +
            TextForm::Of(_isSaveClearedAfterContextChange));
        // On the first load the flag is normally still true, and values set in the meantime
        // survive a missing record. After ReloadInternal it is false, so values from before the
        // reload are dropped.
        if (!_isSaveClearedAfterContextChange) {
            m_currentSave = SaveLoadUtilityData{};
        }
        _isSaveClearedAfterContextChange = true;
    }
    // Set after a failed load too, or callers waiting in ReadyCheck would never be called back.
    _isReady = true;
}

void SaveLoadUtility::Reload(std::function<void()> onDoneCallback) {
    engine::Log::Error("SaveLoadUtility :- Reload  LoadAsync (Must be after context change)");
    // Cleared before the load is requested: an answer that arrives within the LoadAsync call sets
    // it to true, and clearing it afterwards would leave ReadyCheck waiting.
    _isReady = false;
    SaveLoadManager::LoadAsync<SaveLoadUtilitySave>(
        SAVE_KEY,
        [this](bool succ, SaveLoadUtilitySave save) { OnSaveLoadUtilityLoaded(succ, std::move(save)); },
        false);
    StartReadyCheck(std::move(onDoneCallback));
}

void SaveLoadUtility::ReloadInternal() {
    _isSaveClearedAfterContextChange = false;
    Reload([this] { OnReloadComplete(); });
}

void SaveLoadUtility::ReloadOnContextChange() {
    engine::Log::Error("SaveLoadUtility :- ReloadOnContextChange (OnStorageContextChanged)");
    ReloadInternal();
}

void SaveLoadUtility::OnSaveFailed(const std::string& key) {
    // The manager reports failures for every key, and this static listener may be called when no
    // store exists.
    if (key == SAVE_KEY && _instance != nullptr) {
        _instance->ReloadInternal();
    }
}

void SaveLoadUtility::OnPreReload() {
    engine::Log::Error("SaveLoadUtility :- OnPreReload (OnPreStorageContextChanged) GoToMainMain");
    // Withdraws readiness before the context changes, so that nobody takes the old values for
    // loaded ones until the reload has answered.
    _isReady = false;
}

void SaveLoadUtility::OnReloadComplete() {
    engine::Log::Error("SaveLoadUtility :- OnReloadComplete :- ReloadQv");
}
