/*
 * Advances a UV offset each frame and writes it to a mesh renderer's material. The scrolling state
 * and arithmetic come from UVScroll, while this class supplies the renderer and the timing.
 */
#include "episodes/materials/PanUV.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void PanUV<Episode>::RegisterType(const std::string& name) {
    auto type = engine::TypeRegistry::Component<PanUV>(name);
    // A pointer to an inherited member has type UVScroll::*, so the casts turn it into a member
    // pointer of PanUV, the type being registered.
    type.Field("MeshRenderer", &PanUV::MeshRenderer)
        .Field("UvAccumulatedOffset", static_cast<engine::Vector2 PanUV::*>(&UVScroll::UvAccumulatedOffset))
        .Field("UVSpeed", static_cast<engine::Vector2 PanUV::*>(&UVScroll::UVSpeed));
    if constexpr (Episode != 1) {
        type.Field("UVSpeedAmplitude", static_cast<float PanUV::*>(&UVScroll::UVSpeedAmplitude))
            .Field("Angle", static_cast<float PanUV::*>(&UVScroll::Angle))
            .Field("ExecuteInEditMode", static_cast<bool PanUV::*>(&UVScroll::ExecuteInEditMode))
            .Operation("SetUVSpeedFromAngle", &UVScroll::SetUVSpeedFromAngle);
    }
}

template <int Episode>
void PanUV<Episode>::Awake() {
    // A renderer assigned beforehand wins over the one on this object.
    if (!MeshRenderer) {
        MeshRenderer = GetGameObject()->GetComponent<engine::MeshRenderer>();
    }
}

template <int Episode>
void PanUV<Episode>::Update() {
    // Advance runs before the renderer check, so it is called even while there is none.
    const engine::Vector2 offset = Advance(static_cast<float>(engine::Time::DeltaTime()));
    if (engine::MeshRenderer* renderer = MeshRenderer.Get()) {
        renderer->GetMaterial()->SetMainTextureOffset(offset);
    }
}

template class PanUV<1>;
template class PanUV<4>;

}  // namespace episodes
