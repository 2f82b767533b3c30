#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/NrbfTypeInfo.h"

namespace serialization {

// The metadata of a class record: its name, library and members. Records that reuse the
// metadata of an earlier one (ClassWithID) share its layout rather than copying it.
struct NrbfClassLayout {
    std::string className;
    // Empty for classes of the runtime's own library.
    std::optional<std::int32_t> libraryId;
    std::string libraryName;
    std::vector<std::string> memberNames;
    // One per member for records with member types; empty for records without.
    std::vector<NrbfTypeInfo> memberTypes;
    bool hasMemberTypes = false;

    std::optional<std::size_t> IndexOf(std::string_view memberName) const;
};

}  // namespace serialization
