/*
 * Scrolls the "_Distort" texture of one material by adding to its stored offset on every update.
 * Start picks that material once and Update reads only the picked one, so a later change to
 * Material or CreateCopy has no effect on the scroll.
 */
#include "episodes/materials/SpriteDistort.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/materials/OwnMaterial.h"

namespace episodes {

template <int Episode>
void SpriteDistort<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<SpriteDistort>(name)
        .Field("Material", &SpriteDistort::Material)
        .Field("CreateCopy", &SpriteDistort::CreateCopy)
        .Field("ReferenceMaterial", &SpriteDistort::ReferenceMaterial)
        .Field("ChangeOnValidate", &SpriteDistort::ChangeOnValidate)
        .Field("DistortStrength", &SpriteDistort::DistortStrength)
        .Field("PanSpeed", &SpriteDistort::PanSpeed);
}

template <int Episode>
void SpriteDistort<Episode>::Start() {
    ReferenceMaterial = CreateCopy ? OwnMaterial<engine::SpriteRenderer>(*this) : Material;
}

template <int Episode>
void SpriteDistort<Episode>::Update() {
    // The squared length spares a square root; a zero PanSpeed leaves the offset untouched.
    if (PanSpeed.x * PanSpeed.x + PanSpeed.y * PanSpeed.y > 0.0f && ReferenceMaterial) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        ReferenceMaterial->SetTextureOffset("_Distort",
                                            ReferenceMaterial->GetTextureOffset("_Distort") + PanSpeed * dt);
    }
}

// The template bodies live only in this file, so another episode number needs its own
// instantiation here.
template class SpriteDistort<2>;
template class SpriteDistort<3>;
template class SpriteDistort<4>;

}  // namespace episodes
