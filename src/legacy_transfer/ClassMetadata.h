#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "legacy_transfer/MemberInfo.h"
#include "legacy_transfer/SerialObject.h"
#include "legacy_transfer/ValueRead.h"

namespace VTL_123 {

// The name and members of a class, as its first record carried them.
struct ClassMetadata {
    std::string Name;
    std::optional<std::int32_t> LibraryID;
    std::vector<MemberInfo> Members;
    // The members whose value reads take bytes or records, in member order, each with how its values are
    // read; members with no binary type (forms 2 and 3) or of a primitive type that reads nothing are left
    // out, so a record reusing wide metadata costs what it reads.
    struct MemberRead {
        ValueRead read;
        std::uint32_t member = 0;
    };
    std::vector<MemberRead> Reads;
};

}  // namespace VTL_123
