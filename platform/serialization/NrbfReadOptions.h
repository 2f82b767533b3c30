#pragma once

#include <cstddef>

#include "serialization/NrbfAllowList.h"

namespace serialization {

// Limits and the allow-list for one read.
struct NrbfReadOptions {
    NrbfAllowList allowList;
    // Records nested in place inside one another (structs in arrays in structs...).
    std::size_t maxDepth = 64;
};

}  // namespace serialization
