#pragma once

#include <chrono>
#include <string>

namespace engine {

// The platform's short date of a moment in local time: month/day/year without leading zeros, as
// "3/7/2024" (the headless build knows no other culture).
std::string FormatShortDate(std::chrono::system_clock::time_point moment);

}  // namespace engine
