#include "serialization/NrbfGraphBuilder.h"

#include <deque>
#include <unordered_map>

#include "serialization/NrbfClassLayout.h"
#include "serialization/NrbfObject.h"
#include "serialization/NrbfWriter.h"

namespace serialization {
namespace {

class Layouter {
public:
    NrbfGraph Run(const std::shared_ptr<NrbfBuildObject>& root) {
        NrbfGraph graph;
        if (root) {
            graph.Header().rootId = IdOf(root.get());
            while (!pending_.empty()) {
                const NrbfBuildObject* object = pending_.front();
                pending_.pop_front();
                std::vector<NrbfLibrary> libraries;
                auto record = NrbfValue::Object(Emit(*object, objectIds_.at(object), libraries));
                record.Libraries() = std::move(libraries);
                graph.Records().push_back(std::move(record));
            }
        }
        graph.Reindex();
        return graph;
    }

private:
    // The runtime's writer spends an id on every lookup of an object or string, seen or not,
    // except a repeat of the one looked up just before; its files carry those gaps.
    std::int32_t IdOf(const NrbfBuildObject* object) {
        if (object == previous_) {
            return objectIds_.at(object);
        }
        auto [it, added] = objectIds_.emplace(object, nextId_++);
        if (added) {
            pending_.push_back(object);
        }
        previous_ = object;
        return it->second;
    }

    // The library's id, writing its record (into `libraries`) the first time it is needed.
    std::int32_t LibraryId(const std::string& name, std::vector<NrbfLibrary>& libraries) {
        auto [it, added] = libraryIds_.emplace(name, nextId_);
        if (added) {
            ++nextId_;
            previous_ = &it->first;
            libraries.push_back(NrbfLibrary{it->second, name});
        }
        return it->second;
    }

    void ResolveLibrary(NrbfTypeInfo& type, std::vector<NrbfLibrary>& libraries) {
        if (type.binaryType == NrbfBinaryType::Class) {
            type.libraryId = LibraryId(type.libraryName, libraries);
        }
    }

    std::unique_ptr<NrbfObject> Emit(const NrbfBuildObject& object, std::int32_t id,
                                     std::vector<NrbfLibrary>& libraries) {
        return object.GetKind() == NrbfBuildObject::Kind::Class ? EmitClass(object, id, libraries)
                                                                : EmitArray(object, id, libraries);
    }

    std::unique_ptr<NrbfObject> EmitClass(const NrbfBuildObject& object, std::int32_t id,
                                          std::vector<NrbfLibrary>& libraries) {
        const std::string key = object.ClassName() + '\n' + object.LibraryName();
        std::unique_ptr<NrbfObject> record;
        auto known = classes_.find(key);
        if (known != classes_.end()) {
            record = NrbfObject::MakeClass(NrbfRecordType::ClassWithID, id, known->second.layout,
                                           known->second.id);
        } else {
            auto layout = std::make_shared<NrbfClassLayout>();
            layout->className = object.ClassName();
            layout->hasMemberTypes = true;
            if (!object.LibraryName().empty()) {
                layout->libraryName = object.LibraryName();
                layout->libraryId = LibraryId(object.LibraryName(), libraries);
            }
            for (const auto& member : object.Members()) {
                layout->memberNames.push_back(member.name);
                auto type = member.type;
                ResolveLibrary(type, libraries);
                layout->memberTypes.push_back(std::move(type));
            }
            const auto form = object.LibraryName().empty() ? NrbfRecordType::SystemClassWithMembersAndTypes
                                                           : NrbfRecordType::ClassWithMembersAndTypes;
            std::shared_ptr<const NrbfClassLayout> shared = std::move(layout);
            classes_.emplace(key, KnownClass{id, shared});
            record = NrbfObject::MakeClass(form, id, shared);
        }
        for (const auto& member : object.Members()) {
            record->Values().push_back(Value(member.type, member.value));
        }
        return record;
    }

    std::unique_ptr<NrbfObject> EmitArray(const NrbfBuildObject& array, std::int32_t id,
                                          std::vector<NrbfLibrary>& libraries) {
        auto elementType = array.ElementType();
        const bool single = array.ArrayType() == NrbfArrayType::Single && array.Lengths().size() == 1;
        NrbfRecordType form = NrbfRecordType::BinaryArray;
        if (single && elementType.binaryType == NrbfBinaryType::Primitive) {
            form = NrbfRecordType::ArraySinglePrimitive;
        } else if (single && elementType.binaryType == NrbfBinaryType::String) {
            form = NrbfRecordType::ArraySingleString;
        } else if (single && elementType.binaryType == NrbfBinaryType::Object) {
            form = NrbfRecordType::ArraySingleObject;
        } else {
            ResolveLibrary(elementType, libraries);
        }
        auto record = NrbfObject::MakeArray(form, id, array.ArrayType(), array.Lengths(), array.LowerBounds(),
                                            elementType);
        auto& elements = record->Elements();
        const auto& values = array.Elements();
        for (std::size_t i = 0; i < values.size();) {
            if (values[i].GetKind() != NrbfBuildValue::Kind::Null ||
                elementType.binaryType == NrbfBinaryType::Primitive) {
                elements.push_back(Value(elementType, values[i]));
                ++i;
                continue;
            }
            std::size_t run = 1;
            while (i + run < values.size() && values[i + run].GetKind() == NrbfBuildValue::Kind::Null) {
                ++run;
            }
            if (run == 1) {
                elements.push_back(NrbfValue::Null());
            } else {
                elements.push_back(NrbfValue::NullRun(
                    static_cast<std::int32_t>(run),
                    run < 256 ? NrbfRecordType::ObjectNullMultiple256 : NrbfRecordType::ObjectNullMultiple));
            }
            i += run;
        }
        return record;
    }

    NrbfValue Value(const NrbfTypeInfo& type, const NrbfBuildValue& value) {
        switch (value.GetKind()) {
            case NrbfBuildValue::Kind::Null:
                return NrbfValue::Null();
            case NrbfBuildValue::Kind::Primitive:
                return type.binaryType == NrbfBinaryType::Primitive
                           ? NrbfValue::Primitive(value.Primitive())
                           : NrbfValue::PrimitiveTyped(value.Primitive());
            case NrbfBuildValue::Kind::String: {
                auto found = stringIds_.find(value.Text());
                if (found != stringIds_.end() && previous_ == &found->first) {
                    return NrbfValue::Reference(found->second);
                }
                auto [it, added] = stringIds_.emplace(value.Text(), nextId_++);
                previous_ = &it->first;
                if (!added) {
                    return NrbfValue::Reference(it->second);
                }
                return NrbfValue::Object(NrbfObject::MakeString(it->second, value.Text()));
            }
            case NrbfBuildValue::Kind::Object: {
                const NrbfBuildObject* object = value.Object().get();
                if (!object->IsStruct()) {
                    return NrbfValue::Reference(IdOf(object));
                }
                const std::int32_t id = -nextId_++;
                std::vector<NrbfLibrary> libraries;
                auto nested = NrbfValue::Object(Emit(*object, id, libraries));
                nested.Libraries() = std::move(libraries);
                return nested;
            }
        }
        return NrbfValue::Null();
    }

    struct KnownClass {
        std::int32_t id;
        std::shared_ptr<const NrbfClassLayout> layout;
    };

    std::int32_t nextId_ = 1;
    const void* previous_ = nullptr;
    std::deque<const NrbfBuildObject*> pending_;
    std::unordered_map<const NrbfBuildObject*, std::int32_t> objectIds_;
    std::unordered_map<std::string, std::int32_t> libraryIds_;
    std::unordered_map<std::string, std::int32_t> stringIds_;
    std::unordered_map<std::string, KnownClass> classes_;
};

}  // namespace

NrbfGraph NrbfGraphBuilder::Build(const std::shared_ptr<NrbfBuildObject>& root) {
    return Layouter().Run(root);
}

base::Result<std::vector<std::uint8_t>> NrbfGraphBuilder::Write(
    const std::shared_ptr<NrbfBuildObject>& root) {
    return NrbfWriter::Write(Build(root));
}

}  // namespace serialization
