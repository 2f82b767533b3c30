/*
 * Keeps save texts as strings in engine::Prefs, one per key. Save goes through Store, which sets
 * the string and then writes the store, and turns the outcome into a result code. Both save and
 * load callbacks are called before the method returns.
 */
#include "save/PrefsSaveLoader.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

engine::Status PrefsSaveLoader::Store(const std::string& key, const std::string& data) {
    // A text the store refuses (not UTF-8) leaves the previous one in place.
    if (!engine::Prefs::SetString(key, data)) {
        return engine::Status::Error("the preferences store refused the text of key " + key +
                                     ", which is not valid UTF-8");
    }
    // The store writes its file atomically: a failed write leaves the previous file whole.
    return engine::Prefs::Save();
}

void PrefsSaveLoader::Save(const std::string& key, const std::string& data,
                           std::function<void(SaveLoadResultType)> onDoneCallback) {
    SaveLoadResultType result = SaveLoadResultType::Success;
    if (const engine::Status status = Store(key, data); !status) {
        engine::Log::Error("An error occured while saving in PrefsSaveLoader::" + status.Message());
        // A refused text and a failed write give the same result; only the log tells them apart.
        result = SaveLoadResultType::UnknownError;
    }
    if (onDoneCallback) {
        onDoneCallback(result);
    }
}

void PrefsSaveLoader::Load(const std::string& key,
                           std::function<void(std::optional<std::string>)> onDoneCallback) {
    // Unlike in Save, the callback is not checked here and must not be empty.
    onDoneCallback(ForceLoad(key));
}

std::optional<std::string> PrefsSaveLoader::ForceLoad(const std::string& key) {
    // The check keeps an absent key, which gives nullopt, apart from a stored empty text.
    if (!engine::Prefs::HasKey(key)) {
        return std::nullopt;
    }
    return engine::Prefs::GetString(key);
}

void PrefsSaveLoader::Delete(const std::string& key) {
    if (engine::Prefs::HasKey(key)) {
        engine::Prefs::DeleteKey(key);
    }
}

// Removes every entry of the preferences store, not only the texts written through Save.
void PrefsSaveLoader::Clear() {
    engine::Prefs::DeleteAll();
}
