/*
 * Shifts the draw order of a whole object tree according to depth, once per enabling or on request
 * through the registered operation.
 */
#include "episodes/effects/RendererSortingOrderByZ.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/TypeBuilder.h"

void RendererSortingOrderByZ::RegisterType() {
    engine::TypeRegistry::Component<RendererSortingOrderByZ>("RendererSortingOrderByZ")
        .Field("BaseSortingOrderOffset", &RendererSortingOrderByZ::BaseSortingOrderOffset)
        .Field("BaseZ", &RendererSortingOrderByZ::BaseZ)
        .Field("SortingOrderChangePerZ", &RendererSortingOrderByZ::SortingOrderChangePerZ)
        .Field("AssignOnEnabled", &RendererSortingOrderByZ::AssignOnEnabled)
        .Operation("ApplySortingLayerOffset", &RendererSortingOrderByZ::ApplySortingLayerOffset);
}

void RendererSortingOrderByZ::OnEnable() {
    ApplySortingLayerOffset(true);
}

void RendererSortingOrderByZ::ApplySortingLayerOffset(bool positive) {
    for (engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const float z = renderer->GetGameObject()->Position().z;
        // Rounds up, towards the higher order: with the default fields, z = 2.5 gives ceil(-2.5) =
        // -2.
        const int a = static_cast<int>(
            std::ceil(static_cast<float>(BaseSortingOrderOffset) + (z - BaseZ) * SortingOrderChangePerZ));
        // The offset is added to the current order, so calls accumulate; a call with false cancels
        // an earlier one only while z and the fields are unchanged.
        renderer->sortingOrder += positive ? a : -a;
    }
}
