#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "serialization/NrbfObject.h"
#include "serialization/NrbfValueView.h"

namespace serialization {

class NrbfGraph;

// Read-only handle on one object of a graph for querying by member name: references are
// followed through the graph. An empty view (no object) answers every query with nothing.
class NrbfObjectView {
public:
    NrbfObjectView() = default;
    NrbfObjectView(const NrbfGraph* graph, const NrbfObject* object) : graph_(graph), object_(object) {}

    explicit operator bool() const { return object_ != nullptr; }
    const NrbfObject* Get() const { return object_; }
    const NrbfGraph* Graph() const { return graph_; }

    const std::string& ClassName() const;
    bool IsClass() const { return object_ && object_->GetKind() == NrbfObject::Kind::Class; }
    bool IsArray() const { return object_ && object_->GetKind() == NrbfObject::Kind::Array; }
    bool HasMember(std::string_view name) const;

    // The named member; an empty value view when there is none.
    NrbfValueView operator[](std::string_view name) const;
    // Array slot `index` (row-major); an empty value view past the end.
    NrbfValueView Element(std::int64_t index) const;
    std::int64_t ElementCount() const;

private:
    const NrbfGraph* graph_ = nullptr;
    const NrbfObject* object_ = nullptr;
};

}  // namespace serialization
