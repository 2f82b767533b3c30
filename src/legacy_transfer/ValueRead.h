#pragma once

#include <cstdint>

namespace VTL_123 {

// How a value of one declared type is read, worked out once from its binary and primitive type when the
// member or array is declared, so that each of its values costs only its own read: nothing, `bytes` fixed
// bytes, one UTF-8 character, one length-prefixed text, or one nested record.
struct ValueRead {
    enum class Kind : std::uint8_t { Nothing, Bytes, Char, Text, Record };

    Kind kind = Kind::Nothing;
    std::uint8_t bytes = 0;
};

}  // namespace VTL_123
