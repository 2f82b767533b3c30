/*
 * Builds the values that member and array slots hold through static factories, and reads
 * primitives back by type. The factories start from the default value, a single null, and
 * overwrite only the fields their kind uses.
 */
#include "serialization/NrbfValue.h"

#include "serialization/NrbfObject.h"

namespace serialization {

// Defined here, where NrbfObject is complete, because destroying or move-assigning the unique_ptr
// member may delete the object. A moved-from Object value keeps its kind but has a null object
// pointer.
NrbfValue::NrbfValue() = default;
NrbfValue::~NrbfValue() = default;
NrbfValue::NrbfValue(NrbfValue&&) noexcept = default;
NrbfValue& NrbfValue::operator=(NrbfValue&&) noexcept = default;

NrbfValue NrbfValue::Primitive(NrbfPrimitive value) {
    NrbfValue v;
    v.kind_ = Kind::Primitive;
    v.primitive_ = std::move(value);
    return v;
}

NrbfValue NrbfValue::PrimitiveTyped(NrbfPrimitive value) {
    NrbfValue v;
    v.kind_ = Kind::PrimitiveTyped;
    v.primitive_ = std::move(value);
    return v;
}

NrbfValue NrbfValue::Null() {
    return NrbfValue();
}

// kind_ is already Null by default. With a count of 4, SlotCount() returns 4, so this one value
// covers four array slots.
NrbfValue NrbfValue::NullRun(std::int32_t count, NrbfRecordType record) {
    NrbfValue v;
    v.nullCount_ = count;
    v.nullRecord_ = record;
    return v;
}

NrbfValue NrbfValue::Reference(std::int32_t objectId) {
    NrbfValue v;
    v.kind_ = Kind::Reference;
    v.referenceId_ = objectId;
    return v;
}

NrbfValue NrbfValue::Object(std::unique_ptr<NrbfObject> object) {
    NrbfValue v;
    v.kind_ = Kind::Object;
    v.object_ = std::move(object);
    return v;
}

std::optional<bool> NrbfValue::AsBoolean() const {
    return IsPrimitive() ? primitive_.As<bool>() : std::nullopt;
}
std::optional<std::int32_t> NrbfValue::AsInt32() const {
    return IsPrimitive() ? primitive_.As<std::int32_t>() : std::nullopt;
}
std::optional<std::int64_t> NrbfValue::AsInt64() const {
    return IsPrimitive() ? primitive_.As<std::int64_t>() : std::nullopt;
}
std::optional<float> NrbfValue::AsSingle() const {
    return IsPrimitive() ? primitive_.As<float>() : std::nullopt;
}
std::optional<double> NrbfValue::AsDouble() const {
    return IsPrimitive() ? primitive_.As<double>() : std::nullopt;
}

}  // namespace serialization
