#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace VTL_123 {

// The class a member or array element is declared as.
struct ClassTypeInfo {
    std::string TypeName;
    std::optional<std::int32_t> LibraryID;
};

}  // namespace VTL_123
