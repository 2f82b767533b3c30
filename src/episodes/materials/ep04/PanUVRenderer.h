#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "episodes/materials/UVScroll.h"

namespace VTL_Episode04 {

// Episode 4's accumulated main-texture scroll on any renderer.
class PanUVRenderer : public engine::Component, public episodes::UVScroll {
public:
    engine::Ref<engine::Renderer> Renderer;

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace VTL_Episode04
