#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/MaterialPropertyBlock.h"

namespace engine {

// What draws an object in the world: its material, the block of per-renderer values and its drawing
// order (sorting layers by name; within a layer, higher orders are drawn over lower ones). A disabled
// renderer draws nothing.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The renderer's own copy of its material, made on first use from the shared one (an empty
    // material when there is none) and then used as its shared material, so changes to it show on
    // this renderer only.
    Material* GetMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> material);

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }

private:
    bool ownsMaterial_ = false;
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace engine
