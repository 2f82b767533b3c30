#pragma once

#include <string>

#include "achievements/VTLEpisodeType.h"

// The members of an episode's achievement enumeration in member order: how many there are, and the name of
// the member at an index, which is the achievement's name.
struct EpisodeAchievementMembers {
    int count;
    std::string (*name)(int index);

    static EpisodeAchievementMembers Of(VTLEpisodeType episode);
};
