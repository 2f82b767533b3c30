#pragma once

#include <cstdint>
#include <vector>

#include "base/Result.h"
#include "serialization/NrbfGraph.h"

namespace serialization {

// Writes a graph record by record in its stored order, header first and MessageEnd last.
// A graph read by NrbfReader writes back to the bytes it was read from. Values that do not
// fit their declared member type are an error, not a guess.
class NrbfWriter {
public:
    // The bytes of the stream, or why the graph could not be written.
    static base::Result<std::vector<std::uint8_t>> Write(const NrbfGraph& graph);
};

}  // namespace serialization
