/*
 * Keeps one pair of hooks per episode, 1 to 4, so loading displays can ask for progress without
 * depending on a framework copy. Install replaces an episode's pair, and the queries look it up
 * through Find.
 */
#include "bundles/EpisodeSceneChangeProgress.h"

#include <array>

#include "engine/ClassState.h"

namespace {

std::array<EpisodeSceneChangeProgress::Hooks, 4>& Table() {
    static engine::ClassState<std::array<EpisodeSceneChangeProgress::Hooks, 4>> table;
    return table;
}

// Episode 1 sits at index 0; a number outside 1 to 4 gives null, which the queries turn into false
// or 0.
const EpisodeSceneChangeProgress::Hooks* Find(int episode) {
    return episode >= 1 && episode <= 4 ? &Table()[static_cast<std::size_t>(episode - 1)] : nullptr;
}

}  // namespace

void EpisodeSceneChangeProgress::Install(int episode, Hooks hooks) {
    if (episode >= 1 && episode <= 4) {
        Table()[static_cast<std::size_t>(episode - 1)] = std::move(hooks);
    }
}

bool EpisodeSceneChangeProgress::HasSceneChanger(int episode) {
    const Hooks* hooks = Find(episode);
    return hooks != nullptr && hooks->hasSceneChanger && hooks->hasSceneChanger();
}

float EpisodeSceneChangeProgress::LoadingProgress(int episode) {
    const Hooks* hooks = Find(episode);
    return hooks != nullptr && hooks->loadingProgress ? hooks->loadingProgress() : 0.0f;
}
