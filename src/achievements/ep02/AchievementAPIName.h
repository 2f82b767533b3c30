/*
 * Defines the second episode's achievements as consecutive numbers and gives the text name for
 * each. The quiz and character trackers of this episode pass SlumbearMillionaire and
 * SocialButterfly from here to the achievement manager. The order of the members is also the order
 * of the name table, so inserting or moving one means doing the same in the table.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumRange.h"

namespace VTL_Episode02 {

// The achievements of episode 2; each member's name is the achievement's name.
enum class AchievementAPIName : std::int32_t {
    Craftsman = 0,
    Stalker = 1,
    Button = 2,
    Captain = 3,
    Bridge = 4,
    Seagull = 5,
    Bribery = 6,
    Spot = 7,
    FourthWall = 8,
    Rider = 9,
    Nuts = 10,
    SocialButterfly = 11,
    CripplingAddiction = 12,
    OhSnap = 13,
    SlumbearMillionaire = 14,
    Voodoo = 15,
    TheFifthElement = 16,
    SeekAndDestroy = 17,
    DarkKnight = 18,
    Snitch = 19,
    Bear = 20,
    Monkey = 21,
    DirtyVuv = 22,
    Paws = 23,
    RabbitSeason = 24,
    DuckSeason = 25,
};

constexpr engine::EnumRange<AchievementAPIName> EnumRangeOf(AchievementAPIName) {
    // Both ends are named members, so a member added after DuckSeason must replace it here.
    return {AchievementAPIName::Craftsman, AchievementAPIName::DuckSeason};
}

// Bounds the lookup in ToName and equals DuckSeason plus one, 25 + 1.
inline constexpr int AchievementAPINameCount = 26;

inline std::string ToName(AchievementAPIName value) {
    constexpr const char* names[] = {
        "Craftsman",
        "Stalker",
        "Button",
        "Captain",
        "Bridge",
        "Seagull",
        "Bribery",
        "Spot",
        "FourthWall",
        "Rider",
        "Nuts",
        "SocialButterfly",
        "CripplingAddiction",
        "OhSnap",
        "SlumbearMillionaire",
        "Voodoo",
        "TheFifthElement",
        "SeekAndDestroy",
        "DarkKnight",
        "Snitch",
        "Bear",
        "Monkey",
        "DirtyVuv",
        "Paws",
        "RabbitSeason",
        "DuckSeason",
    };
    // SocialButterfly, 11, finds the twelfth entry; -1 or 26 fails the check and comes back as a
    // number in text.
    const auto index = static_cast<std::int32_t>(value);
    return index >= 0 && index < AchievementAPINameCount ? std::string(names[index]) : std::to_string(index);
}

}  // namespace VTL_Episode02
