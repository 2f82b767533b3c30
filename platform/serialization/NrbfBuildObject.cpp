#include "serialization/NrbfBuildObject.h"

namespace serialization {
namespace {

constexpr const char* kRuntimeLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

const char* PrimitiveTypeName(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
            return "System.Boolean";
        case NrbfPrimitiveType::Byte:
            return "System.Byte";
        case NrbfPrimitiveType::Char:
            return "System.Char";
        case NrbfPrimitiveType::Decimal:
            return "System.Decimal";
        case NrbfPrimitiveType::Double:
            return "System.Double";
        case NrbfPrimitiveType::Int16:
            return "System.Int16";
        case NrbfPrimitiveType::Int32:
            return "System.Int32";
        case NrbfPrimitiveType::Int64:
            return "System.Int64";
        case NrbfPrimitiveType::SByte:
            return "System.SByte";
        case NrbfPrimitiveType::Single:
            return "System.Single";
        case NrbfPrimitiveType::TimeSpan:
            return "System.TimeSpan";
        case NrbfPrimitiveType::DateTime:
            return "System.DateTime";
        case NrbfPrimitiveType::UInt16:
            return "System.UInt16";
        case NrbfPrimitiveType::UInt32:
            return "System.UInt32";
        case NrbfPrimitiveType::UInt64:
            return "System.UInt64";
        case NrbfPrimitiveType::String:
            return "System.String";
        case NrbfPrimitiveType::Null:
            break;
    }
    return "System.Object";
}

// The type of a one-dimensional array holding elements of `element`.
NrbfTypeInfo ArrayOf(const NrbfTypeInfo& element) {
    switch (element.binaryType) {
        case NrbfBinaryType::Primitive:
            return NrbfTypeInfo::PrimitiveArray(element.primitiveType);
        case NrbfBinaryType::String:
            return NrbfTypeInfo::StringArray();
        case NrbfBinaryType::Object:
            return NrbfTypeInfo::ObjectArray();
        case NrbfBinaryType::Class:
            return NrbfTypeInfo::Class(element.className + "[]", element.libraryName);
        default:
            return NrbfTypeInfo::SystemClass(element.className + "[]");
    }
}

std::int32_t ListCapacity(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    std::size_t capacity = 4;
    while (capacity < count) {
        capacity *= 2;
    }
    return static_cast<std::int32_t>(capacity);
}

}  // namespace

std::shared_ptr<NrbfBuildObject> NrbfBuildObject::Class(std::string className, std::string libraryName) {
    std::shared_ptr<NrbfBuildObject> object(new NrbfBuildObject());
    object->className_ = std::move(className);
    object->libraryName_ = std::move(libraryName);
    return object;
}

std::shared_ptr<NrbfBuildObject> NrbfBuildObject::Struct(std::string className, std::string libraryName) {
    auto object = Class(std::move(className), std::move(libraryName));
    object->isStruct_ = true;
    return object;
}

std::shared_ptr<NrbfBuildObject> NrbfBuildObject::Array(NrbfTypeInfo elementType, std::int32_t length) {
    std::shared_ptr<NrbfBuildObject> object(new NrbfBuildObject());
    object->kind_ = Kind::Array;
    object->elementType_ = std::move(elementType);
    object->lengths_ = {length < 0 ? 0 : length};
    object->elements_.resize(static_cast<std::size_t>(object->lengths_[0]));
    return object;
}

std::shared_ptr<NrbfBuildObject> NrbfBuildObject::RectangularArray(NrbfTypeInfo elementType,
                                                                   std::vector<std::int32_t> lengths,
                                                                   std::vector<std::int32_t> lowerBounds) {
    std::shared_ptr<NrbfBuildObject> object(new NrbfBuildObject());
    object->kind_ = Kind::Array;
    object->elementType_ = std::move(elementType);
    bool offsets = false;
    for (auto bound : lowerBounds) {
        offsets = offsets || bound != 0;
    }
    object->arrayType_ = offsets ? NrbfArrayType::RectangularOffset : NrbfArrayType::Rectangular;
    if (offsets) {
        object->lowerBounds_ = std::move(lowerBounds);
    }
    std::size_t slots = 1;
    for (auto& length : lengths) {
        length = length < 0 ? 0 : length;
        slots *= static_cast<std::size_t>(length);
    }
    object->lengths_ = std::move(lengths);
    object->elements_.resize(slots);
    return object;
}

std::string NrbfBuildObject::ListClassName(const NrbfTypeInfo& elementType) {
    std::string argument;
    switch (elementType.binaryType) {
        case NrbfBinaryType::Class:
            argument = elementType.className + ", " + elementType.libraryName;
            break;
        case NrbfBinaryType::Primitive:
            argument = std::string(PrimitiveTypeName(elementType.primitiveType)) + ", " + kRuntimeLibrary;
            break;
        case NrbfBinaryType::String:
            argument = std::string("System.String, ") + kRuntimeLibrary;
            break;
        default:
            argument =
                (elementType.className.empty() ? std::string("System.Object") : elementType.className) +
                ", " + kRuntimeLibrary;
            break;
    }
    return "System.Collections.Generic.List`1[[" + argument + "]]";
}

std::shared_ptr<NrbfBuildObject> NrbfBuildObject::List(const NrbfTypeInfo& elementType,
                                                       std::vector<NrbfBuildValue> items) {
    auto list = Class(ListClassName(elementType));
    auto array = Array(elementType, ListCapacity(items.size()));
    const auto count = static_cast<std::int32_t>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        array->SetElement(i, std::move(items[i]));
    }
    list->Add("_items", ArrayOf(elementType), array);
    list->Add("_size", NrbfPrimitive::Int32(count));
    list->Add("_version", NrbfPrimitive::Int32(count));
    return list;
}

NrbfBuildObject& NrbfBuildObject::Add(std::string name, NrbfTypeInfo type, NrbfBuildValue value) {
    members_.push_back(Member{std::move(name), std::move(type), std::move(value)});
    return *this;
}

NrbfBuildObject& NrbfBuildObject::Add(std::string name, NrbfPrimitive value) {
    auto type = NrbfTypeInfo::Primitive(value.Type());
    return Add(std::move(name), std::move(type), NrbfBuildValue(std::move(value)));
}

NrbfBuildObject& NrbfBuildObject::AddString(std::string name, std::optional<std::string> text) {
    return Add(std::move(name), NrbfTypeInfo::String(), NrbfBuildValue::OptionalString(std::move(text)));
}

NrbfBuildObject& NrbfBuildObject::AddObject(std::string name,
                                            const std::shared_ptr<NrbfBuildObject>& object) {
    auto type = object ? object->MemberType() : NrbfTypeInfo::Object();
    return Add(std::move(name), std::move(type), NrbfBuildValue(object));
}

bool NrbfBuildObject::SetElement(std::size_t index, NrbfBuildValue value) {
    if (kind_ != Kind::Array || index >= elements_.size()) {
        return false;
    }
    elements_[index] = std::move(value);
    return true;
}

NrbfTypeInfo NrbfBuildObject::MemberType() const {
    if (kind_ == Kind::Class) {
        return libraryName_.empty() ? NrbfTypeInfo::SystemClass(className_)
                                    : NrbfTypeInfo::Class(className_, libraryName_);
    }
    if (lengths_.size() == 1 && arrayType_ == NrbfArrayType::Single) {
        return ArrayOf(elementType_);
    }
    std::string dims(lengths_.size() - 1, ',');
    const std::string element = elementType_.binaryType == NrbfBinaryType::Primitive
                                    ? PrimitiveTypeName(elementType_.primitiveType)
                                    : elementType_.className;
    if (elementType_.binaryType == NrbfBinaryType::Class) {
        return NrbfTypeInfo::Class(element + "[" + dims + "]", elementType_.libraryName);
    }
    return NrbfTypeInfo::SystemClass(element + "[" + dims + "]");
}

}  // namespace serialization
