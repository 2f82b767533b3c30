#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Locale-independent number texts (std::to_chars underneath).
std::string FormatFixed(double value, int decimals);
std::string FormatInt(std::int64_t value);
// Shortest text that reads back as the same value.
std::string FormatShortest(double value);

}  // namespace engine
