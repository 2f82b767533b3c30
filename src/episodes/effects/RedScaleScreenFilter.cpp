/*
 * Draws the picture through the SCShader material, or copies it unchanged while no shader is
 * known.
 */
#include "episodes/effects/RedScaleScreenFilter.h"

void RedScaleScreenFilter::OnRenderImage(const engine::RenderedPicture& source,
                                         engine::RenderedPicture& destination) {
    // A shader already set takes precedence over ShaderName.
    if (SCShader.empty() && engine::ImageEffect::ShaderExists(ShaderName)) {
        SCShader = ShaderName;
    }
    if (SCShader.empty()) {
        Blit(source, destination);
        return;
    }
    Blit(source, destination, &_SCMaterial.For(SCShader));
}
