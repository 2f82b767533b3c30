#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace serialization {

// The bytes of a written stream, or why the graph could not be written.
struct NrbfWriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error;

    bool ok() const { return error.empty(); }
};

}  // namespace serialization
