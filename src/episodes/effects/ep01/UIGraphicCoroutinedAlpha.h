#pragma once

#include "engine/Ref.h"
#include "engine/ui/Graphic.h"
#include "episodes/effects/CoroutinedAlpha.h"

namespace VTL_Episode01 {

// Random alpha oscillation of an interface graphic, started each time the component is enabled and
// stopped when it is disabled.
class UIGraphicCoroutinedAlpha : public episodes::CoroutinedAlpha {
public:
    engine::Ref<engine::Graphic> UIGraphic;

    static void RegisterType();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void SetAlpha(float alpha) override;
};

}  // namespace VTL_Episode01
