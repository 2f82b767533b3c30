#pragma once

#include "serialization/NrbfGraph.h"
#include "serialization/NrbfWriteResult.h"

namespace serialization {

// Writes a graph record by record in its stored order, header first and MessageEnd last.
// A graph read by NrbfReader writes back to the bytes it was read from. Values that do not
// fit their declared member type are an error, not a guess.
class NrbfWriter {
public:
    static NrbfWriteResult Write(const NrbfGraph& graph);
};

}  // namespace serialization
