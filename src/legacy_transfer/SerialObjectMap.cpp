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

ClassMetadata* SerialObjectMap::FindOther(std::int32_t id) const {
    auto it = others_.find(id);
    return it == others_.end() ? nullptr : it->second;
}

bool SerialObjectMap::EmplaceOther(std::int32_t id, ClassMetadata* record) {
    if (!others_.emplace(id, record).second) {
        return false;
    }
    ++size_;
    return true;
}

void SerialObjectMap::Grow(std::vector<ClassMetadata*>& direct, std::size_t index) {
    direct.resize(std::min(limit_, std::max(index + 1, direct.size() * 2)), nullptr);
}

}  // namespace VTL_123
