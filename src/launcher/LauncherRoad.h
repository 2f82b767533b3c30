#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

// The steps that the launcher's new-game and continue screens share on the way into an episode.
class LauncherRoad {
public:
    // An episode whose scene has not replaced the launcher after this many seconds of real time counts
    // as failed to load.
    static constexpr double LeaveTimeout = 5.0;

    static bool IsEpisode(int episode) { return episode >= 1 && episode <= 4; }
    // The screen field of an episode; episode 4's for any other number.
    template <class T>
    static T& ByEpisode(int episode, T& one, T& two, T& three, T& four) {
        switch (episode) {
            case 1:
                return one;
            case 2:
                return two;
            case 3:
                return three;
            default:
                return four;
        }
    }
    // "Episode " + the number in the "00" form + " does not exist.", as a warning.
    static void WarnNoSuchEpisode(int episode);
    // Has the episode's player references injected; ends once they are in place.
    static engine::Routine InjectPlayerReferences(int episode);
    // Runs onStuck when the launcher is still there after LeaveTimeout; the routine stops with the
    // launcher scene when the episode's scene replaces it.
    static engine::Routine WatchForLeaving(std::string what, std::function<void()> onStuck);
    // Takes the black screen away again, so that the launcher can be used after a failed start.
    static void FadeBack();
};
