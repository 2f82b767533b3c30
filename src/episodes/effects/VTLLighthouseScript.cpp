/*
 * Blinks a sprite by timing its on and off states separately. Each frame adds game time to the
 * current state's counter, and reaching the limit switches state and updates the renderer.
 */
#include "episodes/effects/VTLLighthouseScript.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace episodes {

template <int Episode>
void VTLLighthouseScript<Episode>::RegisterType(const std::string& name) {
    engine::TypeRegistry::Component<VTLLighthouseScript>(name)
        .Field("LightSpriteRenderer", &VTLLighthouseScript::LightSpriteRenderer)
        .Field("OnSeconds", &VTLLighthouseScript::OnSeconds)
        .Field("OffSeconds", &VTLLighthouseScript::OffSeconds)
        .Field("onSecondsCounter", &VTLLighthouseScript::onSecondsCounter)
        .Field("offSecondsCounter", &VTLLighthouseScript::offSecondsCounter)
        .Field("IsOn", &VTLLighthouseScript::IsOn);
}

template <int Episode>
void VTLLighthouseScript<Episode>::Update() {
    // The reference is bound before IsOn flips, so the reset below clears the counter of the state
    // just ended.
    float& counter = IsOn ? onSecondsCounter : offSecondsCounter;
    counter += static_cast<float>(engine::Time::DeltaTime());
    if (counter < (IsOn ? OnSeconds : OffSeconds)) {
        return;
    }
    IsOn = !IsOn;
    counter = 0.0f;
    // The state keeps alternating even when no renderer is set.
    if (engine::SpriteRenderer* light = LightSpriteRenderer.Get()) {
        light->SetEnabled(IsOn);
    }
}

template class VTLLighthouseScript<3>;
template class VTLLighthouseScript<4>;

}  // namespace episodes
