/*
 * Does the real write first and then reports UnknownError whatever its outcome, so callers see a
 * failure although the data may be stored.
 */
#include "devtools/TestAlwaysFailSaveLoader.h"

#include "engine/Log.h"

void TestAlwaysFailSaveLoader::Save(const std::string& key, const std::string& data,
                                    std::function<void(SaveLoadResultType)> onDoneCallback) {
    // A genuine storage error shows up in the log alone, since the callback's result does not tell
    // the two cases apart.
    if (const engine::Status status = Store(key, data); !status) {
        engine::Log::Error("TestAlwaysFailSaveLoader :- saving failed: " + status.Message());
    }
    // Calling an empty std::function throws, so a caller without a callback is skipped.
    if (onDoneCallback) {
        onDoneCallback(SaveLoadResultType::UnknownError);
    }
}
