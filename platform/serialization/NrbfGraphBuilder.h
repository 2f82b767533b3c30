#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Result.h"
#include "serialization/NrbfBuildObject.h"
#include "serialization/NrbfGraph.h"

namespace serialization {

// Lays out an object tree as the runtime's own binary serializer does, so that the bytes
// match the files it wrote: the root gets id 1; ids go out in the order objects, strings
// and libraries are first met; objects are written at the top level in that order
// (structs in place, with negative ids); the first object of a class carries its full
// metadata and later ones reuse it (ClassWithID); a library record goes just before the
// first record that needs it; equal strings are written once and referenced; runs of nulls
// in arrays become one null-run record; primitive, string and object arrays of one
// dimension use their short record forms.
class NrbfGraphBuilder {
public:
    static NrbfGraph Build(const std::shared_ptr<NrbfBuildObject>& root);
    // Build, then write.
    static base::Result<std::vector<std::uint8_t>> Write(const std::shared_ptr<NrbfBuildObject>& root);
};

}  // namespace serialization
