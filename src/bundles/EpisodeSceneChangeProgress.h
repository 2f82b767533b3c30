#pragma once

#include <functional>

// What the loading displays read of the episodes' framework copies: whether a copy has a scene changer and
// how far its scene change has loaded. Each copy's integration installs its entry at start-up; an episode
// without an entry has no scene changer and reports 0.
class EpisodeSceneChangeProgress {
public:
    struct Hooks {
        std::function<bool()> hasSceneChanger;
        std::function<float()> loadingProgress;
    };

    static void Install(int episode, Hooks hooks);
    static bool HasSceneChanger(int episode);
    static float LoadingProgress(int episode);
};
