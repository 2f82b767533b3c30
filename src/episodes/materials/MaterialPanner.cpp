/*
 * Scrolls a sprite's texture by adding to its material's offset every frame. Awake obtains the
 * material through OwnMaterial, and without a sprite renderer Update does nothing.
 */
#include "episodes/materials/MaterialPanner.h"

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "episodes/materials/OwnMaterial.h"

namespace episodes {

template <int Episode>
void MaterialPanner<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<MaterialPanner>(name)
        .Field("Direction", &MaterialPanner::Direction)
        .Field("Speed", &MaterialPanner::Speed);
}

template <int Episode>
void MaterialPanner<Episode>::Awake() {
    _material = OwnMaterial<engine::SpriteRenderer>(*this);
}

template <int Episode>
void MaterialPanner<Episode>::Update() {
    if (_material) {
        const float dt = static_cast<float>(engine::Time::DeltaTime());
        // Direction (1, 0) at Speed 10 adds 0.2 to the offset in a 0.02-second frame.
        _material->SetTextureOffset(_textureName,
                                    _material->GetTextureOffset(_textureName) + Direction * (Speed * dt));
    }
}

// Each episode number declared extern in the header needs its instantiation here.
template class MaterialPanner<3>;
template class MaterialPanner<4>;

}  // namespace episodes
