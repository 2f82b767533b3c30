#include "serialization/NrbfGraph.h"

#include "serialization/NrbfObjectView.h"

namespace serialization {

void NrbfGraph::Reindex() {
    objects_.clear();
    libraries_.clear();
    for (const auto& record : records_) {
        IndexValue(record);
    }
    for (const auto& library : trailingLibraries_) {
        libraries_.emplace(library.id, library.name);
    }
}

void NrbfGraph::IndexValue(const NrbfValue& value) {
    for (const auto& library : value.Libraries()) {
        libraries_.emplace(library.id, library.name);
    }
    const NrbfObject* object = value.GetObject();
    if (!object) {
        return;
    }
    objects_.emplace(object->ObjectId(), object);
    for (const auto& nested : object->Values()) {
        IndexValue(nested);
    }
}

const NrbfObject* NrbfGraph::Find(std::int32_t objectId) const {
    auto it = objects_.find(objectId);
    return it == objects_.end() ? nullptr : it->second;
}

NrbfObjectView NrbfGraph::RootView() const {
    return NrbfObjectView(this, Root());
}

const NrbfObject* NrbfGraph::Resolve(const NrbfValue& value) const {
    switch (value.GetKind()) {
        case NrbfValue::Kind::Object:
            return value.GetObject();
        case NrbfValue::Kind::Reference:
            return Find(value.ReferenceId());
        default:
            return nullptr;
    }
}

const std::string* NrbfGraph::Text(const NrbfValue& value) const {
    const NrbfObject* object = Resolve(value);
    if (!object || object->GetKind() != NrbfObject::Kind::String) {
        return nullptr;
    }
    return &object->Text();
}

const std::string* NrbfGraph::LibraryName(std::int32_t libraryId) const {
    auto it = libraries_.find(libraryId);
    return it == libraries_.end() ? nullptr : &it->second;
}

}  // namespace serialization
