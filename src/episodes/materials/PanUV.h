#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/MeshRenderer.h"
#include "engine/Ref.h"
#include "episodes/materials/UVScroll.h"

namespace episodes {

// Scrolls the main texture of a mesh renderer's own material by an accumulated offset. Episode 1's
// copy has no amplitude, angle or edit-mode switch: it scrolls by the speed alone.
template <int Episode>
class PanUV : public engine::Component, public UVScroll {
public:
    engine::Ref<engine::MeshRenderer> MeshRenderer;

    static void RegisterType(const std::string& name);

protected:
    void Awake() override;
    void Update() override;
};

extern template class PanUV<1>;
extern template class PanUV<4>;

}  // namespace episodes

namespace VTL_Episode01 {
using PanUV = episodes::PanUV<1>;
}
namespace VTL_Episode04 {
using PanUV = episodes::PanUV<4>;
}
