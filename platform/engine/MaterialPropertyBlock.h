#pragma once

#include <utility>
#include <vector>

namespace engine {

// Float values by shader property id that one renderer draws with on top of its material, so many
// renderers can share a material and still differ.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value);
    // 0 for an id the block does not hold.
    float GetFloat(int id) const;
    bool HasFloat(int id) const;
    void Clear() { floats_.clear(); }
    bool IsEmpty() const { return floats_.empty(); }
    // Every value the block holds, in the order first set.
    const std::vector<std::pair<int, float>>& Floats() const { return floats_; }

private:
    std::vector<std::pair<int, float>> floats_;
};

}  // namespace engine
