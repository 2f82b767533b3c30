#pragma once

#include <cstdint>
#include <string>

namespace adventure {

// Saved state of one remembered scene object: its constant id and its data text.
template <class E>
struct FrameworkScriptData {
    std::int32_t objectID = 0;
    std::string data;

    bool operator==(const FrameworkScriptData&) const = default;
};

}  // namespace adventure
