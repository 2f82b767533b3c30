#pragma once

#include <cstdint>
#include <span>

#include "base/Result.h"
#include "serialization/NrbfRead.h"
#include "serialization/NrbfReadOptions.h"

namespace serialization {

// Decodes one MS-NRBF stream (header, then records up to the first MessageEnd) into a
// graph. Bounded against hostile input: every count, length and rank is checked against
// the bytes left before anything is sized from it, nesting is limited, null runs of 0 and
// runs past the end of their array are errors, ids must be unique and references must
// resolve. Method call and return records are not supported.
class NrbfReader {
public:
    // The graph, or the format error that ended the read, with the offset it was met at.
    static base::Result<NrbfRead> Read(std::span<const std::uint8_t> bytes, const NrbfReadOptions& options);
};

}  // namespace serialization
