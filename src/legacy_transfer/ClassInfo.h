#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "legacy_transfer/ClassMetadata.h"
#include "legacy_transfer/MemberInfo.h"
#include "legacy_transfer/SerialObject.h"

namespace VTL_123 {

// A class record (forms 1 to 5), alive while it is read. Its name and members live in the
// metadata of the record that first carried them, which the analyser keeps; a ClassWithID
// record reads with that metadata instead of a copy.
class ClassInfo : public SerialObject {
public:
    bool ReadValueInfo(BinarySerializationStreamAnalyzer& analyzer) override;

    const std::string& Name() const { return Metadata->Name; }
    std::vector<MemberInfo>& Members() { return Metadata->Members; }

    ClassMetadata* Metadata = nullptr;
    std::optional<std::int32_t> LibraryID;
    // For ClassWithID: the metadata id.
    std::optional<std::int32_t> ReferencedObject;
};

}  // namespace VTL_123
