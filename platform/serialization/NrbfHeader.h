#pragma once

#include <cstdint>

namespace serialization {

// The SerializedStreamHeader record, kept as read so that it writes back unchanged.
struct NrbfHeader {
    std::int32_t rootId = 1;
    std::int32_t headerId = -1;
    std::int32_t majorVersion = 1;
    std::int32_t minorVersion = 0;

    bool operator==(const NrbfHeader&) const = default;
};

}  // namespace serialization
