/*
 * Copies the configured order or layer name onto one renderer, through two operations that work
 * independently of each other. Without a renderer, both do nothing.
 */
#include "episodes/effects/SetSortingOrder.h"

#include "engine/TypeBuilder.h"

void SetSortingOrder::RegisterType() {
    engine::TypeRegistry::Component<SetSortingOrder>("SetSortingOrder")
        .Field("MyRenderer", &SetSortingOrder::MyRenderer)
        .Field("NewSortingOrder", &SetSortingOrder::NewSortingOrder)
        .Field("SortingLayerName", &SetSortingOrder::SortingLayerName)
        .Operation("DoSetSortingOrder", &SetSortingOrder::DoSetSortingOrder)
        .Operation("DoSetSortingLayer", &SetSortingOrder::DoSetSortingLayer);
}

void SetSortingOrder::DoSetSortingOrder() {
    if (engine::Renderer* renderer = MyRenderer.Get()) {
        // This replaces the order instead of adding to it, so repeated calls give the same result.
        renderer->sortingOrder = NewSortingOrder;
    }
}

void SetSortingOrder::DoSetSortingLayer() {
    if (engine::Renderer* renderer = MyRenderer.Get()) {
        renderer->sortingLayerName = SortingLayerName;
    }
}
