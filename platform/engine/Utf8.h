#pragma once

#include <string_view>

namespace engine {

// Checks of text that the game stores as UTF-8.
class Utf8 {
public:
    // Well-formed UTF-8: no stray or missing continuation bytes, no overlong forms, no surrogates,
    // nothing above U+10FFFF.
    static bool IsValid(std::string_view text);
};

}  // namespace engine
