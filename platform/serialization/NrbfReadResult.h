#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "serialization/NrbfGraph.h"

namespace serialization {

// A decoded graph, or the format error that ended the read and the offset it was met at.
// `bytesRead` is where MessageEnd ended; bytes after it are not part of the stream.
struct NrbfReadResult {
    std::optional<NrbfGraph> graph;
    std::string error;
    std::size_t errorOffset = 0;
    std::size_t bytesRead = 0;

    bool ok() const { return graph.has_value(); }
};

}  // namespace serialization
