#pragma once

#include <cstddef>

#include "serialization/NrbfAllowList.h"

namespace serialization {

// Limits and the allow-list for one read.
struct NrbfReadOptions {
    NrbfAllowList allowList;
    // Records nested in place inside one another (structs in arrays in structs...).
    std::size_t maxDepth = 64;
    // Member names, member values and array elements the graph may hold in all. Each takes
    // far more memory than the byte or two it can take in a stream, so this, not the
    // stream's length, bounds the memory a read uses (a few hundred MiB at this limit).
    std::size_t maxValues = 4'000'000;
};

}  // namespace serialization
