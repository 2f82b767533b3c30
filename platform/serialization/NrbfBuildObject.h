#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "serialization/NrbfBuildValue.h"
#include "serialization/NrbfEnums.h"
#include "serialization/NrbfTypeInfo.h"

namespace serialization {

// An object to build a graph from: a class instance with named, typed members in their
// order, or an array. Classes of a named library are the game's own records; classes with
// no library name belong to the runtime (System.*). A struct is written in place where it
// is held; every other object once, at the top level, and referenced by id.
class NrbfBuildObject {
public:
    enum class Kind { Class, Array };

    struct Member {
        std::string name;
        NrbfTypeInfo type;
        NrbfBuildValue value;
    };

    static std::shared_ptr<NrbfBuildObject> Class(std::string className, std::string libraryName = {});
    static std::shared_ptr<NrbfBuildObject> Struct(std::string className, std::string libraryName = {});
    // A one-dimensional array of `length` slots, all null; every slot of a primitive array
    // must be set before the graph is built.
    static std::shared_ptr<NrbfBuildObject> Array(NrbfTypeInfo elementType, std::int32_t length);
    // A multi-dimensional (rectangular) array; lower bounds only when not all zero.
    static std::shared_ptr<NrbfBuildObject> RectangularArray(NrbfTypeInfo elementType,
                                                             std::vector<std::int32_t> lengths,
                                                             std::vector<std::int32_t> lowerBounds = {});
    // The runtime's generic List of elements of `elementType` (a class of a named library, a
    // string or a primitive): `_items` sized as the list's growth leaves it after adding the
    // elements one by one (0, then 4, doubling), then `_size` and `_version`.
    static std::shared_ptr<NrbfBuildObject> List(const NrbfTypeInfo& elementType,
                                                 std::vector<NrbfBuildValue> items);
    // The list's class name for that element type.
    static std::string ListClassName(const NrbfTypeInfo& elementType);

    // Adds a member; the order of calls is the member order of the record.
    NrbfBuildObject& Add(std::string name, NrbfTypeInfo type, NrbfBuildValue value);
    // A primitive member, typed by the value.
    NrbfBuildObject& Add(std::string name, NrbfPrimitive value);
    // A string member; nullopt writes a null.
    NrbfBuildObject& AddString(std::string name, std::optional<std::string> text);
    // A member holding `object`, typed as the object's own type (MemberType).
    NrbfBuildObject& AddObject(std::string name, const std::shared_ptr<NrbfBuildObject>& object);

    // Sets slot `index` (row-major) of an array; false past the end.
    bool SetElement(std::size_t index, NrbfBuildValue value);

    // The declared type of a member that holds this object.
    NrbfTypeInfo MemberType() const;

    Kind GetKind() const { return kind_; }
    bool IsStruct() const { return isStruct_; }
    const std::string& ClassName() const { return className_; }
    const std::string& LibraryName() const { return libraryName_; }
    const std::vector<Member>& Members() const { return members_; }
    const NrbfTypeInfo& ElementType() const { return elementType_; }
    NrbfArrayType ArrayType() const { return arrayType_; }
    const std::vector<std::int32_t>& Lengths() const { return lengths_; }
    const std::vector<std::int32_t>& LowerBounds() const { return lowerBounds_; }
    const std::vector<NrbfBuildValue>& Elements() const { return elements_; }

private:
    NrbfBuildObject() = default;

    Kind kind_ = Kind::Class;
    bool isStruct_ = false;
    std::string className_;
    std::string libraryName_;
    std::vector<Member> members_;
    NrbfTypeInfo elementType_;
    NrbfArrayType arrayType_ = NrbfArrayType::Single;
    std::vector<std::int32_t> lengths_;
    std::vector<std::int32_t> lowerBounds_;
    std::vector<NrbfBuildValue> elements_;
};

}  // namespace serialization
