#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace VTL_123 {

struct ClassMetadata;

// What the analyser keeps of each record with an object id: for a class record the metadata
// that later ClassWithID records read with, for any other record a mark that the id is
// taken. A long save holds hundreds of thousands of objects whose ids count
// up from 1 (and down from -1 for structs), so ids near zero index two vectors directly;
// any other id, as only a crafted stream has, goes to an ordered map, which stays
// logarithmic whatever ids it is given. The vectors never grow past a limit set from the
// stream's size.
class SerialObjectMap {
public:
    // Ids below `limit` in magnitude are held directly.
    void Reset(std::size_t limit);
    // Nothing for an unknown id; NotAClass() for a record that is not a class record. Inline, as Emplace:
    // every record of a stream takes one or both.
    ClassMetadata* Find(std::int32_t id) const {
        std::size_t index = 0;
        const std::vector<ClassMetadata*>* direct = Direct(id, index);
        if (direct == nullptr) {
            return FindOther(id);
        }
        return index < direct->size() ? (*direct)[index] : nullptr;
    }
    // False (and no change) when the id is already present.
    bool Emplace(std::int32_t id, ClassMetadata* record) {
        std::size_t index = 0;
        std::vector<ClassMetadata*>* direct = Direct(id, index);
        if (direct == nullptr) {
            return EmplaceOther(id, record);
        }
        if (index >= direct->size()) {
            Grow(*direct, index);
        }
        if ((*direct)[index] != nullptr) {
            return false;
        }
        (*direct)[index] = record;
        ++size_;
        return true;
    }
    static ClassMetadata* NotAClass();
    std::size_t Size() const { return size_; }

private:
    // The direct vector and index for an id, or nullptr when it is held in the map.
    std::vector<ClassMetadata*>* Direct(std::int32_t id, std::size_t& index) {
        const std::int64_t wide = id;
        index = static_cast<std::size_t>(wide >= 0 ? wide : -(wide + 1));
        if (index >= limit_) {
            return nullptr;
        }
        return wide >= 0 ? &positive_ : &negative_;
    }
    const std::vector<ClassMetadata*>* Direct(std::int32_t id, std::size_t& index) const {
        return const_cast<SerialObjectMap*>(this)->Direct(id, index);
    }
    ClassMetadata* FindOther(std::int32_t id) const;
    bool EmplaceOther(std::int32_t id, ClassMetadata* record);
    void Grow(std::vector<ClassMetadata*>& direct, std::size_t index);

    std::vector<ClassMetadata*> positive_;
    std::vector<ClassMetadata*> negative_;
    std::map<std::int32_t, ClassMetadata*> others_;
    std::size_t limit_ = 0;
    std::size_t size_ = 0;
};

}  // namespace VTL_123
