#include "media/MoviePlayerDataManager.h"

#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

MoviePlayerDataManager* MoviePlayerDataManager::Instance() {
    if (_instance == nullptr) {
        RegisterType();
        _instance = engine::Resources::Load<MoviePlayerDataManager>(ResourcePath);
    }
    return _instance.get();
}

void MoviePlayerDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    engine::TypeRegistry::Asset<MoviePlayerDataManager>("MoviePlayerDataManager");
}
