#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Bounds on JSON text that are checked before a parser builds anything from it, so that a crafted
// file cannot make the parser or the code that walks its result use unbounded memory or stack.
class JsonBounds {
public:
    // True when arrays and objects nest deeper than maxDepth anywhere in text (brackets inside
    // strings do not count). Reads the text once and allocates nothing.
    static bool NestsDeeperThan(std::string_view text, std::size_t maxDepth);
};

}  // namespace engine
