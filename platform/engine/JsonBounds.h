#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Bounds on JSON read from files: text checked before a parser builds anything from it, so that a
// crafted file cannot make the parser or the code that walks its result use unbounded memory or
// stack, and numbers checked before they are narrowed.
class JsonBounds {
public:
    // True when arrays and objects nest deeper than maxDepth anywhere in text (brackets inside
    // strings do not count). Reads the text once and allocates nothing.
    static bool NestsDeeperThan(std::string_view text, std::size_t maxDepth);

    // True when j is an integer that T holds as it is (reading a wider one would wrap).
    template <class T>
    static bool IntegerFits(const nlohmann::json& j) {
        if (j.is_number_unsigned()) {
            return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
        return j.is_number_integer() &&
               j.get<std::int64_t>() >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
    }
};

}  // namespace engine
