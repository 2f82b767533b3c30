#pragma once

#include <cstdint>
#include <string>

namespace adventure {

// The game-wide part of a save: active player, time scale, variables and locks.
template <class E>
struct FrameworkMainData {
    std::int32_t currentPlayerID = 0;
    float timeScale = 1.0f;
    std::string runtimeVariablesData;
    std::string menuLockData;
    std::int32_t movementMethod = 0;

    bool operator==(const FrameworkMainData&) const = default;
};

}  // namespace adventure
