#pragma once

#include <string>
#include <string_view>

namespace engine {

// The names of the 32 object layers: the engine's built-in ones ("Default" 0, "TransparentFX" 1,
// "Ignore Raycast" 2, "Water" 4, "UI" 5) and those the game names.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names a user layer (8 to 31); false for other layers.
    static bool SetLayerName(int layer, std::string name);
};

}  // namespace engine
