/*
 * Gives access to one shared asset holding the subtitle delimiters, registering its type on the
 * way to the first load.
 */
#include "media/SubtitleDataManager.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

// The pointer stays owned by _instance, so callers must not delete it, and they must check it for
// null because a failed load only logs.
SubtitleDataManager* SubtitleDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<SubtitleDataManager>(ResourcePath);
        if (_instance == nullptr) {
            engine::Log::Error("SubtitleDataManager instance is null!");
        }
    }
    return _instance.get();
}

void SubtitleDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Makes repeated calls harmless, which matters because Instance comes through here again after
    // each failed load.
    registered = true;
    engine::TypeRegistry::Asset<SubtitleDataManager>("SubtitleDataManager")
        .Field("CommentLineDelimiter", &SubtitleDataManager::CommentLineDelimiter)
        .Field("SplitDelimiter", &SubtitleDataManager::SplitDelimiter)
        .Field("NewlineDelimiter", &SubtitleDataManager::NewlineDelimiter);
}
