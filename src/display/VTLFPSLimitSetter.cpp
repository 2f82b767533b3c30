/*
 * Sets the engine's target frame rate once, at creation, if the scene's flag is on.
 */
#include "display/VTLFPSLimitSetter.h"

#include "engine/Application.h"

namespace VTL_Episode04 {

void VTLFPSLimitSetter::Awake() {
    if (SetUnlimitedFPSLimit) {
        engine::Application::SetTargetFrameRate(UnlimitedFrameRate);
    }
}

}  // namespace VTL_Episode04
