/*
 * Builds type descriptions by starting from a default NrbfTypeInfo and setting only the fields
 * that the chosen binary type uses. Untouched fields keep their defaults, which matters because
 * the defaulted equality compares all of them.
 */
#include "serialization/NrbfTypeInfo.h"

namespace serialization {

NrbfTypeInfo NrbfTypeInfo::Primitive(NrbfPrimitiveType type) {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::Primitive;
    info.primitiveType = type;
    return info;
}

NrbfTypeInfo NrbfTypeInfo::PrimitiveArray(NrbfPrimitiveType type) {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::PrimitiveArray;
    info.primitiveType = type;
    return info;
}

NrbfTypeInfo NrbfTypeInfo::String() {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::String;
    return info;
}

// The default-constructed value already has binary type Object, so a change to that default would
// change this factory too.
NrbfTypeInfo NrbfTypeInfo::Object() {
    return NrbfTypeInfo{};
}

NrbfTypeInfo NrbfTypeInfo::ObjectArray() {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::ObjectArray;
    return info;
}

NrbfTypeInfo NrbfTypeInfo::StringArray() {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::StringArray;
    return info;
}

NrbfTypeInfo NrbfTypeInfo::SystemClass(std::string className) {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::SystemClass;
    info.className = std::move(className);
    return info;
}

// Leaves libraryId empty. The writer emits that id and not libraryName, so an id has to be
// assigned before writing.
NrbfTypeInfo NrbfTypeInfo::Class(std::string className, std::string libraryName) {
    NrbfTypeInfo info;
    info.binaryType = NrbfBinaryType::Class;
    info.className = std::move(className);
    info.libraryName = std::move(libraryName);
    return info;
}

}  // namespace serialization
