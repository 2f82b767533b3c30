#pragma once

#include <cstdint>
#include <string>

namespace serialization {

// A BinaryLibrary record: the id that class records use for a library, and its name.
struct NrbfLibrary {
    std::int32_t id = 0;
    std::string name;

    bool operator==(const NrbfLibrary&) const = default;
};

}  // namespace serialization
