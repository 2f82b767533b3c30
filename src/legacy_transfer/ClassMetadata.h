#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "legacy_transfer/MemberInfo.h"
#include "legacy_transfer/SerialObject.h"

namespace VTL_123 {

// The name and members of a class, as its first record carried them.
struct ClassMetadata {
    std::string Name;
    std::optional<std::int32_t> LibraryID;
    std::vector<MemberInfo> Members;
    // The members whose value reads take bytes or records, in member order; members with no
    // binary type (forms 2 and 3) or of a primitive type that reads nothing are left out, so
    // a record reusing wide metadata costs what it reads.
    std::vector<std::size_t> ReadingMembers;
    // The record whose values are being read with these members, while it is.
    SerialObject* Reading = nullptr;
};

}  // namespace VTL_123
