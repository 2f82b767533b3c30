#pragma once

#include <memory>
#include <string>

#include "devtools/AbstractPerEpisodeLoadProvider.h"

// Names the running episode for the developer save loader and makes that episode's load provider.
class DeveloperOptionEpisodeLoadProviderFactory {
public:
    // "Episode01" to "Episode04" for the active episode (checked afresh); empty, with an error, otherwise.
    static std::string TryGetEpisodeID();
    // A provider of that episode, already set up; nothing, with an error, for another id.
    static std::unique_ptr<AbstractPerEpisodeLoadProvider> GetCurrentEpisodeProvider(
        const std::string& episodeID);
};
