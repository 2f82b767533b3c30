/*
 * Draws the picture through the SCShader material, passing it an advancing time, the strength and
 * the screen resolution, or copies it unchanged when SCShader is empty.
 */
#include "episodes/effects/FilmGrainScreenFilter.h"

namespace effects {

template <class ValueInterface>
void FilmGrainFilter<ValueInterface>::OnRenderImage(const engine::RenderedPicture& source,
                                                    engine::RenderedPicture& destination) {
    if (SCShader.empty()) {
        Blit(source, destination);
        return;
    }
    TimeX = NextShaderTime(TimeX);
    engine::Material& material = SCMaterial.For(SCShader);
    material.SetFloat("_TimeX", TimeX);
    material.SetFloat("_Value", Value);
    material.SetVector("_ScreenResolution", ScreenResolutionOf(source));
    Blit(source, destination, &material);
}

// The template's body is visible only here and the header declares these instances extern, so
// another ValueInterface needs its own line in both places.
template class FilmGrainFilter<::IValueBehavior>;
template class FilmGrainFilter<VTL_Episode04::IValueBehavior>;

}  // namespace effects
