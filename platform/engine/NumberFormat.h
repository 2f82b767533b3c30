#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Locale-independent number texts (std::to_chars underneath).
std::string FormatFixed(double value, int decimals);
std::string FormatInt(std::int64_t value);
// Shortest text that reads back as the same value.
std::string FormatShortest(double value);
// The same for a float, so that a float value reads as it was written (0.1, not 0.10000000149011612).
std::string FormatShortest(float value);

}  // namespace engine
