/*
 * Numbers the achievements of the first episode from 0 without gaps and turns a value into its
 * name. ToName uses the number as an index into its table, so the enumeration, the range, the
 * count and the table have to change together.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumRange.h"

namespace VTL_Episode01 {

// The achievements of episode 1; each member's name is the achievement's name.
enum class AchievementType : std::int32_t {
    GetALife = 0,
    Hoarder = 1,
    Comicon = 2,
    Magnifier = 3,
    Photo101 = 4,
    Hook = 5,
    HardWork = 6,
    Flashlight = 7,
    LaughingStock = 8,
    Murderer = 9,
    Crooner = 10,
    HeavyStuff = 11,
    FunkyThing = 12,
    Globe = 13,
    SecretMessage = 14,
    TrueDetective = 15,
    MissedOpportunity = 16,
    Excelsior = 17,
    Lamps = 18,
    Enthusiast = 19,
    Interrogator = 20,
    DynamicDuo = 21,
    LoneWolf = 22,
    ProductPlacement = 23,
    PlacesToBe = 24,
    Caution = 25,
    DejaVu = 26,
};

constexpr engine::EnumRange<AchievementType> EnumRangeOf(AchievementType) {
    // The argument serves only to pick the overload by type; its value is ignored.
    return {AchievementType::GetALife, AchievementType::DejaVu};
}

// One more than the last member: DejaVu is 26, so 27.
inline constexpr int AchievementTypeCount = 27;

inline std::string ToName(AchievementType value) {
    constexpr const char* names[] = {
        "GetALife",   "Hoarder",    "Comicon",       "Magnifier",     "Photo101",          "Hook",
        "HardWork",   "Flashlight", "LaughingStock", "Murderer",      "Crooner",           "HeavyStuff",
        "FunkyThing", "Globe",      "SecretMessage", "TrueDetective", "MissedOpportunity", "Excelsior",
        "Lamps",      "Enthusiast", "Interrogator",  "DynamicDuo",    "LoneWolf",          "ProductPlacement",
        "PlacesToBe", "Caution",    "DejaVu",
    };
    // LaughingStock is 8 and yields names[8], "LaughingStock"; a value outside the table, such as
    // 27, yields its digits, "27".
    const auto index = static_cast<std::int32_t>(value);
    return index >= 0 && index < AchievementTypeCount ? std::string(names[index]) : std::to_string(index);
}

}  // namespace VTL_Episode01
