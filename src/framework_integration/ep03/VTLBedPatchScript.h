#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Qv_Episode03 {

// Shows or hides one interface image of an episode-3 scene.
class VTLBedPatchScript : public engine::Component {
public:
    engine::Ref<engine::Image> overlayImg;

    void TurnOn();
    void TurnOff();
};

}  // namespace Qv_Episode03
