#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "legacy_transfer/MemberInfo.h"
#include "legacy_transfer/SerialObject.h"

namespace VTL_123 {

// A class record (forms 1 to 5). A ClassWithID record shares the members of the record
// whose metadata it uses.
class ClassInfo : public SerialObject {
public:
    bool ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) override;

    std::string Name;
    std::shared_ptr<std::vector<MemberInfo>> Members = std::make_shared<std::vector<MemberInfo>>();
    std::optional<std::int32_t> LibraryID;
    // For ClassWithID: the metadata id.
    std::optional<std::int32_t> ReferencedObject;
    // The members whose value reads take bytes or records, in member order; members with no
    // binary type (forms 2 and 3) or of a primitive type that reads nothing are left out, so
    // a record reusing wide metadata costs what it reads.
    std::shared_ptr<std::vector<std::size_t>> ReadingMembers = std::make_shared<std::vector<std::size_t>>();
};

}  // namespace VTL_123
