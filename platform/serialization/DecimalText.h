#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace serialization {

// Integers as invariant decimal text, for error messages and record values.
class DecimalText {
public:
    static std::string Of(std::int64_t value) {
        char buffer[24];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return std::string(buffer, end);
    }
};

}  // namespace serialization
