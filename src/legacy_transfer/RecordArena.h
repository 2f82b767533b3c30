#pragma once

#include <cstddef>
#include <vector>

namespace VTL_123 {

// Records kept in large chunks: a long save yields hundreds of thousands of small records,
// and one allocation each would cost more than reading them. References stay valid until
// Clear.
template <typename T>
class RecordArena {
public:
    T& Add() {
        if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) {
            chunks_.emplace_back().reserve(kChunk);
        }
        return chunks_.back().emplace_back();
    }

    void Clear() { chunks_.clear(); }

private:
    static constexpr std::size_t kChunk = 4096;
    std::vector<std::vector<T>> chunks_;
};

}  // namespace VTL_123
