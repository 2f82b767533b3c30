/*
 * Holds the fourth episode's achievements and the conversion from value to name. Names are
 * returned exactly as the table spells them, DontMakeMitsakes included, so a spelling changed in
 * one place must be changed in the other.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumRange.h"

namespace VTL_Episode04 {

// The achievements of episode 4; each member's name is the achievement's name.
enum class AchievementAPIName : std::int32_t {
    Chameleon = 0,
    Newsclippings = 1,
    SecretKeeper = 2,
    PatientOne = 3,
    Bulbtastic = 4,
    CocktailMaster = 5,
    VuvTM = 6,
    TalentJudge = 7,
    TheThreeYeses = 8,
    Cheese = 9,
    Cinemaniac = 10,
    Overzealous = 11,
    DontMakeMitsakes = 12,
    DogPerson = 13,
    Gearhead = 14,
    PayingAttention = 15,
    TheAccountant = 16,
    AFriend = 17,
    Tinwalkers = 18,
};

constexpr engine::EnumRange<AchievementAPIName> EnumRangeOf(AchievementAPIName) {
    // The range includes both ends, from 0 to 18.
    return {AchievementAPIName::Chameleon, AchievementAPIName::Tinwalkers};
}

// The 19 entries run from index 0 to 18; a larger count would let ToName read past the table.
inline constexpr int AchievementAPINameCount = 19;

inline std::string ToName(AchievementAPIName value) {
    constexpr const char* names[] = {
        "Chameleon",       "Newsclippings", "SecretKeeper",     "PatientOne",    "Bulbtastic",
        "CocktailMaster",  "VuvTM",         "TalentJudge",      "TheThreeYeses", "Cheese",
        "Cinemaniac",      "Overzealous",   "DontMakeMitsakes", "DogPerson",     "Gearhead",
        "PayingAttention", "TheAccountant", "AFriend",          "Tinwalkers",
    };
    // Cheese, 9, returns names[9]; a cast from an unknown number such as 40 returns "40" instead
    // of failing.
    const auto index = static_cast<std::int32_t>(value);
    return index >= 0 && index < AchievementAPINameCount ? std::string(names[index]) : std::to_string(index);
}

}  // namespace VTL_Episode04
