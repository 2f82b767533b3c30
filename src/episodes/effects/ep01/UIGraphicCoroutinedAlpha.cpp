/*
 * Plugs an interface graphic into the inherited alpha routine: enabling starts it if
 * StartWhenCreated is set, disabling stops every routine on the component, and SetAlpha applies a
 * value to the graphic.
 */
#include "episodes/effects/ep01/UIGraphicCoroutinedAlpha.h"

#include "engine/TypeBuilder.h"
#include "episodes/effects/EffectSupport.h"

namespace VTL_Episode01 {

void UIGraphicCoroutinedAlpha::RegisterType() {
    engine::TypeRegistry::Component<UIGraphicCoroutinedAlpha>("VTL_Episode01.UIGraphicCoroutinedAlpha")
        .Base<episodes::CoroutinedAlpha>()
        .Field("UIGraphic", &UIGraphicCoroutinedAlpha::UIGraphic);
}

void UIGraphicCoroutinedAlpha::OnEnable() {
    if (StartWhenCreated) {
        StartCoroutineAlpha();
    }
}

void UIGraphicCoroutinedAlpha::OnDisable() {
    StopAllRoutines();
}

void UIGraphicCoroutinedAlpha::SetAlpha(float alpha) {
    // An empty reference makes the call a no-op.
    if (engine::Graphic* graphic = UIGraphic.Get()) {
        graphic->color = episodes::effects::WithAlpha(graphic->color, alpha);
    }
}

}  // namespace VTL_Episode01
