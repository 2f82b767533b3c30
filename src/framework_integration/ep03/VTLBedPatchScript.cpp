/*
 * Enables or disables the image that overlayImg refers to; without an image both calls do nothing.
 */
#include "framework_integration/ep03/VTLBedPatchScript.h"

namespace Qv_Episode03 {

void VTLBedPatchScript::TurnOn() {
    if (engine::Image* image = overlayImg.Get()) {
        image->SetEnabled(true);
    }
}

void VTLBedPatchScript::TurnOff() {
    if (engine::Image* image = overlayImg.Get()) {
        image->SetEnabled(false);
    }
}

}  // namespace Qv_Episode03
