/*
 * Notes in ownsMaterial_ whether sharedMaterial is already a private copy, so repeated GetMaterial
 * calls copy once until SetSharedMaterial installs another.
 */
#include "engine/Renderer.h"

namespace engine {

Material* Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? Material::CopyOf(*sharedMaterial) : std::make_shared<Material>();
        ownsMaterial_ = true;
    }
    return sharedMaterial.get();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    ownsMaterial_ = false;
}

}  // namespace engine
