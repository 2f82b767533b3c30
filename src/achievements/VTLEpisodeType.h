#pragma once

#include <cstdint>
#include <string>

#include "engine/EnumRange.h"

// The episode an achievement belongs to; the member's name begins every achievement id.
enum class VTLEpisodeType : std::int32_t {
    Episode1 = 0,
    Episode2 = 1,
    Episode3 = 2,
    Episode4 = 3,
};

constexpr engine::EnumRange<VTLEpisodeType> EnumRangeOf(VTLEpisodeType) {
    return {VTLEpisodeType::Episode1, VTLEpisodeType::Episode4};
}

inline std::string VTLEpisodeTypeName(VTLEpisodeType type) {
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < 4 ? "Episode" + std::to_string(index + 1) : std::to_string(index);
}
