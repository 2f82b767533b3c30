/*
 * Writes numbers into stack buffers with std::to_chars and copies the used part into a string.
 */
#include "engine/NumberFormat.h"

#include <array>
#include <charconv>

namespace engine {

std::string FormatFixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    // 2.5 with two decimals gives "2.50".
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc{}) {
        return "nan";
    }
    return std::string(buffer.data(), end);
}

std::string FormatInt(std::int64_t value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    std::array<char, 24> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

namespace {

// T picks the to_chars overload; widening a float to double first would give the digits of the
// double.
template <class T>
std::string Shortest(T value) {
    std::array<char, 64> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (ec != std::errc{}) {
        return "nan";
    }
    return std::string(buffer.data(), end);
}

}  // namespace

std::string FormatShortest(double value) {
    return Shortest(value);
}

std::string FormatShortest(float value) {
    return Shortest(value);
}

}  // namespace engine
