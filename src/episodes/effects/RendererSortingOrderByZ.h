#pragma once

#include "engine/Component.h"

// Offsets the sorting order of every renderer on its object and below by the renderer's depth, each
// time it is enabled.
class RendererSortingOrderByZ : public engine::Component {
public:
    int BaseSortingOrderOffset = 0;
    float BaseZ = 0.0f;
    float SortingOrderChangePerZ = -1.0f;
    bool AssignOnEnabled = false;

    static void RegisterType();

    void ApplySortingLayerOffset(bool positive);

protected:
    void OnEnable() override;
};
