#pragma once

#include <cstdint>
#include <string>

namespace VTL_123 {

// The byte range of one stored type name to rewrite, and the name as decoded.
struct CutRelatedInformation {
    // Position of the first byte of the name's length prefix.
    std::int64_t ReplaceFrom = 0;
    // Position just after the last byte of the name.
    std::int64_t ReplaceTo = 0;
    std::string StringToReplace;

    bool operator==(const CutRelatedInformation&) const = default;
};

}  // namespace VTL_123
