#pragma once

namespace episodes {

// Registers the types of the episodes' scene scripts with the engine's reflection, once; each
// episode's own registration sits beside that episode's sources.
void RegisterEpisodeTypes();
void RegisterEpisode01Types();
void RegisterEpisode02Types();
void RegisterEpisode03Types();
void RegisterEpisode04Types();

}  // namespace episodes
