/*
 * Keeps id and value pairs in a flat vector searched from the front: setting a known id overwrites
 * its pair in place, so an id appears once and keeps the position of its first set.
 */
#include "engine/MaterialPropertyBlock.h"

namespace engine {

void MaterialPropertyBlock::SetFloat(int id, float value) {
    for (auto& [key, stored] : floats_) {
        if (key == id) {
            stored = value;
            return;
        }
    }
    floats_.emplace_back(id, value);
}

float MaterialPropertyBlock::GetFloat(int id) const {
    for (const auto& [key, stored] : floats_) {
        if (key == id) {
            return stored;
        }
    }
    return 0.0f;
}

bool MaterialPropertyBlock::HasFloat(int id) const {
    for (const auto& entry : floats_) {
        if (entry.first == id) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
