/*
 * Lists the third episode's achievements with consecutive values and maps each to its text. It
 * shares its type name with the enumerations of episodes 2 and 4, and the namespace keeps them
 * apart. ToName depends on the values starting at 0 without gaps, because it indexes its table
 * directly.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumRange.h"

namespace Qv_Episode03 {

// The achievements of episode 3's framework copy; each member's name is the achievement's name.
enum class AchievementAPIName : std::int32_t {
    ItsNotGonnaRain = 0,
    VoodooJones = 1,
    PlaceYourBets = 2,
    TheMechanist = 3,
    VoodooPeople = 4,
    BearDebts = 5,
    Quacker = 6,
    NoRestForTheWicked = 7,
    Bookworm = 8,
    YouGotServed = 9,
    Drinkindor = 10,
    GirlScout = 11,
    TwoForOne = 12,
    PermitA39 = 13,
    GroundhogDay = 14,
    HesGone = 15,
    SheKnew = 16,
    KingsEvidence = 17,
    TrueColors = 18,
    HomeAtLast = 19,
    CrimeScenery = 20,
    Chestburster = 21,
};

constexpr engine::EnumRange<AchievementAPIName> EnumRangeOf(AchievementAPIName) {
    // Found through the argument's type, so it belongs in the same namespace as the enumeration.
    return {AchievementAPIName::ItsNotGonnaRain, AchievementAPIName::Chestburster};
}

// Must follow the last member, Chestburster at 21, and the table's length, since it is the
// lookup's upper bound.
inline constexpr int AchievementAPINameCount = 22;

inline std::string ToName(AchievementAPIName value) {
    constexpr const char* names[] = {
        "ItsNotGonnaRain", "VoodooJones",  "PlaceYourBets",      "TheMechanist", "VoodooPeople",
        "BearDebts",       "Quacker",      "NoRestForTheWicked", "Bookworm",     "YouGotServed",
        "Drinkindor",      "GirlScout",    "TwoForOne",          "PermitA39",    "GroundhogDay",
        "HesGone",         "SheKnew",      "KingsEvidence",      "TrueColors",   "HomeAtLast",
        "CrimeScenery",    "Chestburster",
    };
    // PermitA39 is 13 and gives names[13]; 22 is past the end and gives "22".
    const auto index = static_cast<std::int32_t>(value);
    return index >= 0 && index < AchievementAPINameCount ? std::string(names[index]) : std::to_string(index);
}

}  // namespace Qv_Episode03
