#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "serialization/NrbfClassLayout.h"
#include "serialization/NrbfEnums.h"
#include "serialization/NrbfTypeInfo.h"
#include "serialization/NrbfValue.h"

namespace serialization {

// One object record of a stream: a class instance (any of the five class record forms), a
// string, or an array (BinaryArray or one of the three single-dimension forms). It keeps
// the record form and every field as read, so writing it gives the same bytes.
class NrbfObject {
public:
    enum class Kind { Class, String, Array };

    Kind GetKind() const { return kind_; }
    NrbfRecordType RecordType() const { return recordType_; }
    std::int32_t ObjectId() const { return objectId_; }

    // Class: the layout (shared with ClassWithID records that reuse it), one value a member.
    static std::unique_ptr<NrbfObject> MakeClass(NrbfRecordType record, std::int32_t objectId,
                                                 std::shared_ptr<const NrbfClassLayout> layout,
                                                 std::int32_t metadataId = 0);
    const NrbfClassLayout& Layout() const { return *layout_; }
    const std::shared_ptr<const NrbfClassLayout>& SharedLayout() const { return layout_; }
    const std::string& ClassName() const;
    // For ClassWithID: the id of the record whose metadata this one uses.
    std::int32_t MetadataId() const { return metadataId_; }
    const std::vector<NrbfValue>& Values() const { return values_; }
    std::vector<NrbfValue>& Values() { return values_; }
    // The value of the named member; nullptr when the class has no such member.
    const NrbfValue* Member(std::string_view name) const;
    NrbfValue* Member(std::string_view name);

    // String: the UTF-8 text.
    static std::unique_ptr<NrbfObject> MakeString(std::int32_t objectId, std::string text);
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // Array: shape, element type and the element values; a null run is one entry covering
    // several slots, so a claimed length never turns into that many entries.
    static std::unique_ptr<NrbfObject> MakeArray(NrbfRecordType record, std::int32_t objectId,
                                                 NrbfArrayType arrayType, std::vector<std::int32_t> lengths,
                                                 std::vector<std::int32_t> lowerBounds,
                                                 NrbfTypeInfo elementType);
    NrbfArrayType ArrayType() const { return arrayType_; }
    const std::vector<std::int32_t>& Lengths() const { return lengths_; }
    const std::vector<std::int32_t>& LowerBounds() const { return lowerBounds_; }
    const NrbfTypeInfo& ElementType() const { return elementType_; }
    // The product of the lengths (1 for rank 0).
    std::int64_t SlotCount() const;
    const std::vector<NrbfValue>& Elements() const { return values_; }
    std::vector<NrbfValue>& Elements() { return values_; }
    // The value covering slot `index` (row-major); nullptr past the end.
    const NrbfValue* ElementAt(std::int64_t index) const;

private:
    NrbfObject() = default;

    Kind kind_ = Kind::Class;
    NrbfRecordType recordType_ = NrbfRecordType::ClassWithMembersAndTypes;
    std::int32_t objectId_ = 0;
    std::shared_ptr<const NrbfClassLayout> layout_;
    std::int32_t metadataId_ = 0;
    std::string text_;
    NrbfArrayType arrayType_ = NrbfArrayType::Single;
    std::vector<std::int32_t> lengths_;
    std::vector<std::int32_t> lowerBounds_;
    NrbfTypeInfo elementType_;
    std::vector<NrbfValue> values_;
};

}  // namespace serialization
