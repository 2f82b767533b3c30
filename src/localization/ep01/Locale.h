#pragma once

#include <string>
#include <string_view>

namespace VTL_Episode01 {

// Episode 1's own texts by key: hotspot names, speech lines and the save-list words of its framework copy.
// In this least form it holds no language tables yet, so every key answers as a missing one does.
class Locale {
public:
    // The key lower-cased; a key that is not a number is reported as missing.
    static std::string Get(std::string_view key);
};

}  // namespace VTL_Episode01
