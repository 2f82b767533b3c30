/*
 * Turns the active episode number into an id string, and an id string into a provider object. Both
 * steps cover episodes 1 to 4 and must agree on the id spelling, so a further episode needs a
 * change in each. The caller owns the provider it receives and has to call Unsetup before dropping
 * it, as the base destructor does not.
 */
#include "devtools/DeveloperOptionEpisodeLoadProviderFactory.h"

#include "core/ApplicationManager.h"
#include "devtools/VTL1LoadProvider.h"
#include "devtools/VTL2LoadProvider.h"
#include "devtools/VTL3LoadProvider.h"
#include "devtools/VTL4LoadProvider.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"

std::string DeveloperOptionEpisodeLoadProviderFactory::TryGetEpisodeID() {
    const int episode = ApplicationManager::GetCurrentActiveEpisode(true);
    // The bounds also fit the prefix, which already holds the zero and leaves room for one digit:
    // 3 gives "Episode03".
    if (episode >= 1 && episode <= 4) {
        return "Episode0" + engine::FormatInt(episode);
    }
    engine::Log::Error(
        "DeveloperOptionEpisodeLoadProviderFactory :- No episode id found for the active episode " +
        engine::FormatInt(episode));
    return {};
}

std::unique_ptr<AbstractPerEpisodeLoadProvider>
DeveloperOptionEpisodeLoadProviderFactory::GetCurrentEpisodeProvider(const std::string& episodeID) {
    std::unique_ptr<AbstractPerEpisodeLoadProvider> provider;
    if (episodeID == "Episode01") {
        provider = std::make_unique<VTL_123::VTL1LoadProvider>();
    } else if (episodeID == "Episode02") {
        provider = std::make_unique<VTL_123::VTL2LoadProvider>();
    } else if (episodeID == "Episode03") {
        provider = std::make_unique<VTL_123::VTL3LoadProvider>();
    } else if (episodeID == "Episode04") {
        provider = std::make_unique<VTL4LoadProvider>();
    } else {
        engine::Log::Error("Missing Provider - Unknown episodeID \"" + episodeID + "\"");
        return nullptr;
    }
    // An unknown id has already returned, so a provider exists here and the caller never gets one
    // that has not been set up.
    provider->Setup();
    return provider;
}
