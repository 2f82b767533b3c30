/*
 * Feeds the offset accumulated by UVScroll to the main texture of a renderer, which is either
 * assigned or looked up on the same object in Awake.
 */
#include "episodes/materials/ep04/PanUVRenderer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace VTL_Episode04 {

void PanUVRenderer::RegisterType() {
    using episodes::UVScroll;
    // The address of an inherited field is a pointer to a member of UVScroll; the casts make it a
    // pointer to a member of the component.
    engine::TypeRegistry::Component<PanUVRenderer>("VTL_Episode04.PanUVRenderer")
        .Field("Renderer", &PanUVRenderer::Renderer)
        .Field("UvAccumulatedOffset",
               static_cast<engine::Vector2 PanUVRenderer::*>(&UVScroll::UvAccumulatedOffset))
        .Field("UVSpeed", static_cast<engine::Vector2 PanUVRenderer::*>(&UVScroll::UVSpeed))
        .Field("UVSpeedAmplitude", static_cast<float PanUVRenderer::*>(&UVScroll::UVSpeedAmplitude))
        .Field("Angle", static_cast<float PanUVRenderer::*>(&UVScroll::Angle))
        .Field("ExecuteInEditMode", static_cast<bool PanUVRenderer::*>(&UVScroll::ExecuteInEditMode))
        .Operation("SetUVSpeedFromAngle", &UVScroll::SetUVSpeedFromAngle);
}

void PanUVRenderer::Awake() {
    if (!Renderer) {
        Renderer = GetGameObject()->GetComponent<engine::Renderer>();
    }
}

void PanUVRenderer::Update() {
    // The offset advances even without a renderer, so one assigned later starts at the accumulated
    // position, not at zero.
    const engine::Vector2 offset = Advance(static_cast<float>(engine::Time::DeltaTime()));
    if (engine::Renderer* renderer = Renderer.Get()) {
        renderer->GetMaterial()->SetMainTextureOffset(offset);
    }
}

}  // namespace VTL_Episode04
