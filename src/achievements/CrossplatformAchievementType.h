#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "achievements/VTLEpisodeType.h"

// Which achievement an entry is: the member's name and value in its episode's enumeration.
struct CrossplatformAchievementType {
    std::string NameId;
    std::int32_t AchievementType = 0;
    VTLEpisodeType Episode = VTLEpisodeType::Episode1;

    // The episode's name, ".", the name: "Episode2.Bear".
    std::string GetAchievementNameId() const { return GetAchievementNameId(Episode, NameId); }
    static std::string GetAchievementNameId(VTLEpisodeType episode, std::string_view name) {
        return VTLEpisodeTypeName(episode) + "." + std::string(name);
    }
};
