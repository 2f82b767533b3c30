#pragma once

#include <string>
#include <string_view>

namespace engine {

// The checksum a bundle request is checked against: SHA-256, as 64 lower-case hex digits.
class BundleChecksum {
public:
    static std::string Sha256Hex(std::string_view bytes);
    // Upper- and lower-case digits are accepted in `expected`; an empty or malformed value never matches.
    static bool Matches(std::string_view bytes, std::string_view expected);
};

}  // namespace engine
