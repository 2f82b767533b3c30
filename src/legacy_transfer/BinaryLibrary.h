#pragma once

#include <cstdint>
#include <string>

namespace VTL_123 {

// A library record met by the analyser.
struct BinaryLibrary {
    std::int32_t LibraryID = 0;
    std::string Name;
};

}  // namespace VTL_123
