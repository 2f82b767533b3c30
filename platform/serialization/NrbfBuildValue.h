#pragma once

#include <memory>
#include <optional>
#include <string>

#include "serialization/NrbfPrimitive.h"

namespace serialization {

class NrbfBuildObject;

// A value to build a graph from: null, a primitive, a string, or an object (shared, so one
// object held in two places is written once and referenced).
class NrbfBuildValue {
public:
    enum class Kind { Null, Primitive, String, Object };

    NrbfBuildValue() = default;
    NrbfBuildValue(NrbfPrimitive primitive);                  // NOLINT: a primitive is a value
    NrbfBuildValue(std::shared_ptr<NrbfBuildObject> object);  // NOLINT: so is an object; nullptr is null

    static NrbfBuildValue Null() { return {}; }
    static NrbfBuildValue String(std::string text);
    // A null for nullopt, the string otherwise.
    static NrbfBuildValue OptionalString(std::optional<std::string> text);

    Kind GetKind() const { return kind_; }
    const NrbfPrimitive& Primitive() const { return primitive_; }
    const std::string& Text() const { return text_; }
    const std::shared_ptr<NrbfBuildObject>& Object() const { return object_; }

private:
    Kind kind_ = Kind::Null;
    NrbfPrimitive primitive_;
    std::string text_;
    std::shared_ptr<NrbfBuildObject> object_;
};

}  // namespace serialization
