#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "serialization/NrbfHeader.h"
#include "serialization/NrbfLibrary.h"
#include "serialization/NrbfObject.h"
#include "serialization/NrbfValue.h"

namespace serialization {

class NrbfObjectView;

// One stream as an object graph: the header, the top-level records in stream order (each
// an object value with the library records that stood before it), and the library records
// that stood just before MessageEnd. Objects are found by id, whether they stand at the
// top level or nested in place. Move-only; objects keep their addresses when it moves.
class NrbfGraph {
public:
    NrbfGraph() = default;
    NrbfGraph(NrbfGraph&&) noexcept = default;
    NrbfGraph& operator=(NrbfGraph&&) noexcept = default;

    NrbfHeader& Header() { return header_; }
    const NrbfHeader& Header() const { return header_; }
    std::vector<NrbfValue>& Records() { return records_; }
    const std::vector<NrbfValue>& Records() const { return records_; }
    std::vector<NrbfLibrary>& TrailingLibraries() { return trailingLibraries_; }
    const std::vector<NrbfLibrary>& TrailingLibraries() const { return trailingLibraries_; }

    // Rebuilds the id indexes after records were added or changed by hand.
    void Reindex();

    const NrbfObject* Find(std::int32_t objectId) const;
    // The object the header names as root.
    const NrbfObject* Root() const { return Find(header_.rootId); }
    NrbfObjectView RootView() const;
    // The object a value stands for: its nested record, or the object it references.
    const NrbfObject* Resolve(const NrbfValue& value) const;
    // The text of a string value (nested or referenced); nullptr for nulls and non-strings.
    const std::string* Text(const NrbfValue& value) const;
    // The name of a library by id; nullptr when the stream has no such library.
    const std::string* LibraryName(std::int32_t libraryId) const;

private:
    void IndexValue(const NrbfValue& value);

    NrbfHeader header_;
    std::vector<NrbfValue> records_;
    std::vector<NrbfLibrary> trailingLibraries_;
    std::unordered_map<std::int32_t, const NrbfObject*> objects_;
    std::unordered_map<std::int32_t, std::string> libraries_;
};

}  // namespace serialization
