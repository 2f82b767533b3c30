#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace serialization {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks). Decoding is strict:
// a length that is not a multiple of four, a character outside the alphabet, padding
// anywhere but the end, or non-zero bits left over in the last group make it fail.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // The encoding of the pieces joined, without joining them first.
    static std::string EncodePieces(std::span<const std::span<const std::uint8_t>> pieces);
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // Decoded size of a text that Decode accepts; nothing for a malformed length or padding.
    static std::optional<std::size_t> DecodedSize(std::string_view text);
};

}  // namespace serialization
