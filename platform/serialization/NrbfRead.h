#pragma once

#include <cstddef>

#include "serialization/NrbfGraph.h"

namespace serialization {

// A decoded graph. `bytesRead` is where MessageEnd ended; bytes after it are not part of the stream.
struct NrbfRead {
    NrbfGraph graph;
    std::size_t bytesRead = 0;
};

}  // namespace serialization
