#pragma once

#include <memory>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace episodes {

// Scrolls a material's main texture and, when asked, fades its tint's alpha in and out at random
// intervals. Episode 0 stands for the copy in the global namespace.
template <int Episode>
class PanMaterialOverTime : public engine::Component {
public:
    std::shared_ptr<engine::Material> OriginalMaterial;
    bool DuplicateMaterial = false;
    std::shared_ptr<engine::Material> ReferenceMaterial;
    engine::Vector2 PanSpeed;
    bool UseFade = false;
    engine::AnimationCurve AlphaFadeCurve;
    engine::Vector2 MinMaxRandomTime{1.0f, 2.0f};
    engine::Vector2 MinMaxRandomWaitTime{0.0f, 0.0f};
    float InitialTimeOffset = 18.0f;
    engine::Vector2 MinMaxAlpha{0.1f, 0.25f};

    static void RegisterType(const std::string& name);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine Fade();
    void SetTintAlpha(float red, float green, float blue, float curveTime);
};

extern template class PanMaterialOverTime<0>;
extern template class PanMaterialOverTime<2>;

}  // namespace episodes

using PanMaterialOverTime = episodes::PanMaterialOverTime<0>;
namespace VTL_Episode02 {
using PanMaterialOverTime = episodes::PanMaterialOverTime<2>;
}
