#include "legacy_transfer/SerialObjectMap.h"

#include <algorithm>

#include "legacy_transfer/ClassMetadata.h"

namespace VTL_123 {

namespace {

// Read for every record that is no class record: a plain static, with no guard to test each time.
ClassMetadata notAClass;

}  // namespace

ClassMetadata* SerialObjectMap::NotAClass() {
    return &notAClass;
}

void SerialObjectMap::Reset(std::size_t limit) {
    positive_.clear();
    negative_.clear();
    others_.clear();
    limit_ = limit;
    size_ = 0;
}

std::vector<ClassMetadata*>* SerialObjectMap::Direct(std::int32_t id, std::size_t& index) {
    const std::int64_t wide = id;
    index = static_cast<std::size_t>(wide >= 0 ? wide : -(wide + 1));
    if (index >= limit_) {
        return nullptr;
    }
    return wide >= 0 ? &positive_ : &negative_;
}

ClassMetadata* SerialObjectMap::Find(std::int32_t id) const {
    std::size_t index = 0;
    const auto* direct = const_cast<SerialObjectMap*>(this)->Direct(id, index);
    if (!direct) {
        auto it = others_.find(id);
        return it == others_.end() ? nullptr : it->second;
    }
    return index < direct->size() ? (*direct)[index] : nullptr;
}

bool SerialObjectMap::Emplace(std::int32_t id, ClassMetadata* record) {
    std::size_t index = 0;
    auto* direct = Direct(id, index);
    if (!direct) {
        if (!others_.emplace(id, record).second) {
            return false;
        }
        ++size_;
        return true;
    }
    if (index >= direct->size()) {
        direct->resize(std::min(limit_, std::max(index + 1, direct->size() * 2)), nullptr);
    }
    if ((*direct)[index]) {
        return false;
    }
    (*direct)[index] = record;
    ++size_;
    return true;
}

}  // namespace VTL_123
