#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "serialization/NrbfEnums.h"
#include "serialization/NrbfLibrary.h"
#include "serialization/NrbfPrimitive.h"

namespace serialization {

class NrbfObject;

// What one member or array slot holds, as the stream has it: an inline primitive, a
// MemberPrimitiveTyped record, a null (one ObjectNull, or one null-run record standing for
// `nullCount` slots), a reference to an object by id, or a record nested in place.
// Library records met just before the value's record are kept with it, so they write
// back where they stood.
class NrbfValue {
public:
    enum class Kind { Primitive, PrimitiveTyped, Null, Reference, Object };

    NrbfValue();
    ~NrbfValue();
    NrbfValue(NrbfValue&&) noexcept;
    NrbfValue& operator=(NrbfValue&&) noexcept;

    static NrbfValue Primitive(NrbfPrimitive value);
    static NrbfValue PrimitiveTyped(NrbfPrimitive value);
    static NrbfValue Null();
    // One record standing for `count` null slots (ObjectNullMultiple256 or ObjectNullMultiple).
    static NrbfValue NullRun(std::int32_t count, NrbfRecordType record);
    static NrbfValue Reference(std::int32_t objectId);
    static NrbfValue Object(std::unique_ptr<NrbfObject> object);

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsPrimitive() const { return kind_ == Kind::Primitive || kind_ == Kind::PrimitiveTyped; }

    const NrbfPrimitive& GetPrimitive() const { return primitive_; }
    void SetPrimitive(NrbfPrimitive value) { primitive_ = std::move(value); }
    std::int32_t ReferenceId() const { return referenceId_; }
    // The nested record, for Kind::Object.
    const NrbfObject* GetObject() const { return object_.get(); }
    NrbfObject* GetObject() { return object_.get(); }

    // Slots this value covers: the run length of a null run, otherwise 1.
    std::int32_t SlotCount() const { return kind_ == Kind::Null ? nullCount_ : 1; }
    // ObjectNull for a single null, else the run record it was read from or is written as.
    NrbfRecordType NullRecord() const { return nullRecord_; }

    const std::vector<NrbfLibrary>& Libraries() const { return libraries_; }
    std::vector<NrbfLibrary>& Libraries() { return libraries_; }

    // Typed shortcuts for primitive values; nothing for other kinds or other types.
    std::optional<bool> AsBoolean() const;
    std::optional<std::int32_t> AsInt32() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsSingle() const;
    std::optional<double> AsDouble() const;

private:
    Kind kind_ = Kind::Null;
    NrbfPrimitive primitive_;
    std::int32_t referenceId_ = 0;
    std::int32_t nullCount_ = 1;
    NrbfRecordType nullRecord_ = NrbfRecordType::ObjectNull;
    std::unique_ptr<NrbfObject> object_;
    std::vector<NrbfLibrary> libraries_;
};

}  // namespace serialization
