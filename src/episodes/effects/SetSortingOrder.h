#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"

// Sets a renderer's sorting order or layer when a scene asks.
class SetSortingOrder : public engine::Component {
public:
    engine::Ref<engine::Renderer> MyRenderer;
    int NewSortingOrder = 0;
    std::string SortingLayerName = "Default";

    static void RegisterType();

    void DoSetSortingOrder();
    void DoSetSortingLayer();
};
