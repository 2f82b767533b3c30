#include "serialization/NrbfBuildValue.h"

#include "serialization/NrbfBuildObject.h"

namespace serialization {

NrbfBuildValue::NrbfBuildValue(NrbfPrimitive primitive)
    : kind_(Kind::Primitive), primitive_(std::move(primitive)) {}

NrbfBuildValue::NrbfBuildValue(std::shared_ptr<NrbfBuildObject> object)
    : kind_(object ? Kind::Object : Kind::Null), object_(std::move(object)) {}

NrbfBuildValue NrbfBuildValue::String(std::string text) {
    NrbfBuildValue value;
    value.kind_ = Kind::String;
    value.text_ = std::move(text);
    return value;
}

NrbfBuildValue NrbfBuildValue::OptionalString(std::optional<std::string> text) {
    return text ? String(std::move(*text)) : Null();
}

}  // namespace serialization
