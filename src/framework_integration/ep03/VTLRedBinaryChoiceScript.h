#pragma once

#include "adventure/Episode03.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qv_Episode03 {

// Alternates between the two action lists that stop and resume a character's walking in an episode-3 scene,
// and can halt the framework character on its own object. Whether the walking is on is not stored: it is on
// whenever the object is created.
class VTLRedBinaryChoiceScript : public engine::Component {
public:
    engine::Ref<FrameworkActionList> StopWalkingAL;
    engine::Ref<FrameworkActionList> ResumeWalkingAL;

    void ToggleWalk();
    void StopWalking();
    bool IsWalking() const { return _isWalking; }

private:
    bool _isWalking = true;
};

}  // namespace Qv_Episode03
