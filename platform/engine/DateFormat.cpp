/*
 * Splits a moment into local calendar fields and joins them with slashes.
 */
#include "engine/DateFormat.h"

#include <ctime>

#include "engine/NumberFormat.h"

namespace engine {

std::string FormatShortDate(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0 and tm_year from 1900: 7 March 2024 has 2 and 124, giving "3/7/2024".
    return FormatInt(local.tm_mon + 1) + "/" + FormatInt(local.tm_mday) + "/" +
           FormatInt(local.tm_year + 1900);
}

}  // namespace engine
