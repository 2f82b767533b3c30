#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "serialization/NrbfEnums.h"

namespace serialization {

// The declared type of one member or of an array's elements: the binary type and its
// additional information (a primitive type, or a class name with its library).
// `libraryId` is what the stream holds; `libraryName` is that library's name, filled by the
// reader and used by the graph builder, which assigns the ids itself.
struct NrbfTypeInfo {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::Null;
    std::string className;
    std::optional<std::int32_t> libraryId;
    std::string libraryName;

    static NrbfTypeInfo Primitive(NrbfPrimitiveType type);
    static NrbfTypeInfo PrimitiveArray(NrbfPrimitiveType type);
    static NrbfTypeInfo String();
    static NrbfTypeInfo Object();
    static NrbfTypeInfo ObjectArray();
    static NrbfTypeInfo StringArray();
    // A class of the runtime's own library (no library record), such as a generic List.
    static NrbfTypeInfo SystemClass(std::string className);
    // A class of a named library, such as the game's own records or arrays of them ("X[]").
    static NrbfTypeInfo Class(std::string className, std::string libraryName);

    bool operator==(const NrbfTypeInfo&) const = default;
};

}  // namespace serialization
