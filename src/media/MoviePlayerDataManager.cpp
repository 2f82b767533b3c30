/*
 * Loads the movie settings asset on first use, keeps it for later calls, and picks from its list
 * the player template that fits the running platform. The movie manager takes both its own
 * template and its player from here.
 */
#include "media/MoviePlayerDataManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TypeBuilder.h"

MoviePlayerDataManager* MoviePlayerDataManager::Instance() {
    if (_instance == nullptr) {
        // The type is registered before loading, so this works even if RegisterMediaTypes has not
        // run yet.
        RegisterType();
        _instance = engine::Resources::Load<MoviePlayerDataManager>(ResourcePath);
        // A failed load is not remembered: the next call tries again and logs again.
        if (_instance == nullptr) {
            engine::Log::Error("MoviePlayerDataManager instance is null!");
        }
    }
    return _instance.get();
}

std::shared_ptr<engine::Template> MoviePlayerDataManager::GetMoviePlayerTemplateForCurrentPlatform() const {
    const engine::RuntimePlatform platform = engine::Application::Platform();
    const bool inEditor = engine::Application::IsEditor();
    for (const MoviePlayerPerPlatform& entry : MoviePlayerPerPlatformList) {
        // The first entry that fits wins, so list order matters. In the editor, an entry allowed
        // there is taken whatever its platforms, but an earlier entry that lists the current
        // platform still comes first. An entry with an empty template also ends the search, and
        // the manager is then left without a player.
        if (inEditor && entry.AllowInEditor) {
            return entry.AbstractMoviePlayerTemplate;
        }
        if (std::find(entry.Platforms.begin(), entry.Platforms.end(), platform) != entry.Platforms.end()) {
            return entry.AbstractMoviePlayerTemplate;
        }
    }
    engine::Log::Error("HARMLESS FALLBACK: No movie player found for the current platform \"" +
                       std::string(engine::RuntimePlatformName(platform)) + "\" returning null");
    return nullptr;
}

void MoviePlayerDataManager::RegisterType() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    using PerPlatform = MoviePlayerPerPlatform;
    // The entry struct is registered before the asset whose list is made of it.
    engine::TypeRegistry::Struct<PerPlatform>("MoviePlayerDataManager.MoviePlayerPerPlatform")
        .Field("AllowInEditor", &PerPlatform::AllowInEditor)
        .Field("Platforms", &PerPlatform::Platforms)
        .Field("AbstractMoviePlayerTemplate", &PerPlatform::AbstractMoviePlayerTemplate);
    engine::TypeRegistry::Asset<MoviePlayerDataManager>("MoviePlayerDataManager")
        .Field("MoviePlayerManagerTemplate", &MoviePlayerDataManager::MoviePlayerManagerTemplate)
        .Field("MoviePlayerPerPlatformList", &MoviePlayerDataManager::MoviePlayerPerPlatformList)
        .Field("SwitchMoviePlayer", &MoviePlayerDataManager::SwitchMoviePlayer);
}
