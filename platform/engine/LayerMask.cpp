/*
 * Keeps one process-wide table of layer names, which lookups search or index and which the game
 * may change only from layer 8 upwards.
 */
#include "engine/LayerMask.h"

#include <array>

namespace engine {
namespace {

constexpr int kFirstUserLayer = 8;

std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast",
                                                                 "",        "Water",         "UI"};
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Layers without an initial name hold empty strings, so an empty name would otherwise match
    // the first of them.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < kFirstUserLayer || layer >= kLayerCount) {
        return false;
    }
    Names()[layer] = std::move(name);
    return true;
}

}  // namespace engine
