#include "devtools/TestAlwaysFailSaveLoader.h"

#include "engine/Log.h"
#include "engine/Prefs.h"

void TestAlwaysFailSaveLoader::Save(const std::string& key, const std::string& data,
                                    std::function<void(SaveLoadResultType)> onDoneCallback) {
    bool stored = engine::Prefs::SetString(key, data);
    if (stored) {
        if (const engine::Status status = engine::Prefs::Save(); !status) {
            engine::Log::Error("TestAlwaysFailSaveLoader :- saving failed: " + status.Message());
        }
    } else {
        engine::Log::Error("TestAlwaysFailSaveLoader :- saving failed: the store refused the text of " + key);
    }
    if (onDoneCallback) {
        onDoneCallback(SaveLoadResultType::UnknownError);
    }
}
