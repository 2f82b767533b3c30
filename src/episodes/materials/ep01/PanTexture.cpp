/*
 * Computes the mask offset afresh from the clock instead of adding to it, so uneven frames cause
 * no drift: Speed (0.5, 0) gives (5, 0) at ten seconds.
 */
#include "episodes/materials/ep01/PanTexture.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode01 {

void PanTexture::RegisterType() {
    engine::TypeRegistry::Component<PanTexture>("VTL_Episode01.PanTexture")
        .Field("Material", &PanTexture::Material)
        .Field("Speed", &PanTexture::Speed);
}

void PanTexture::Update() {
    if (Material) {
        Material->SetTextureOffset("_MaskTex",
                                   Speed * static_cast<float>(engine::Time::RealtimeSinceStartup()));
    }
}

}  // namespace VTL_Episode01
