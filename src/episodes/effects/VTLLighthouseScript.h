/*
 * Declares the blinking component as a template on the episode number, so that episodes 3 and 4
 * each get a distinct type behind an alias in their own namespace.
 */
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"

namespace episodes {

// Blinks a sprite renderer: on for OnSeconds, off for OffSeconds.
template <int Episode>
class VTLLighthouseScript : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> LightSpriteRenderer;
    float OnSeconds = 2.5f;
    float OffSeconds = 1.0f;
    float onSecondsCounter = 0.0f;
    float offSecondsCounter = 0.0f;
    bool IsOn = true;

    static void RegisterType(const std::string& name);

protected:
    void Update() override;
};

// Including files do not instantiate these two themselves, so a source file has to define both or
// the program fails to link.
extern template class VTLLighthouseScript<3>;
extern template class VTLLighthouseScript<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using VTLLighthouseScript = episodes::VTLLighthouseScript<3>;
}
namespace VTL_Episode04 {
using VTLLighthouseScript = episodes::VTLLighthouseScript<4>;
}
