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
    // Nothing for an unknown id; NotAClass() for a record that is not a class record.
    ClassMetadata* Find(std::int32_t id) const;
    // False (and no change) when the id is already present.
    bool Emplace(std::int32_t id, ClassMetadata* record);
    static ClassMetadata* NotAClass();
    std::size_t Size() const { return size_; }

private:
    // The direct vector and index for an id, or nullptr when it is held in the map.
    std::vector<ClassMetadata*>* Direct(std::int32_t id, std::size_t& index);

    std::vector<ClassMetadata*> positive_;
    std::vector<ClassMetadata*> negative_;
    std::map<std::int32_t, ClassMetadata*> others_;
    std::size_t limit_ = 0;
    std::size_t size_ = 0;
};

}  // namespace VTL_123
