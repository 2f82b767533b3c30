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
    // Room for every id a stream of this size can hold, taken from memory only as ids fill it: the ids
    // of a long save then never move.
    positive_.reserve(limit);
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
    // Within the room reserved, in steps: a step only clears what the next ids take.
    constexpr std::size_t kStep = 1 << 16;
    const std::size_t wanted = direct.capacity() > index ? index + kStep : direct.size() * 2;
    direct.resize(std::min(limit_, std::max(index + 1, wanted)), nullptr);
}

}  // namespace VTL_123
