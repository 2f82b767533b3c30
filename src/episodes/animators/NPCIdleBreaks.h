#pragma once

#include <string>

#include "adventure/Ep.h"
#include "adventure/FrameworkNPC.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace episodes {

// Breaks a non-player character out of its idle and smoke loops after random waits, and ends its talk
// animation when the character stops talking.
template <int Episode>
class NPCIdleBreaks : public engine::Component {
public:
    float BlinkIntervalMin = 3.0f;
    float BlinkIntervalMax = 10.0f;
    float SmokeIntervalMin = 3.0f;
    float SmokeIntervalMax = 10.0f;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<adventure::FrameworkNPC<adventure::Ep<Episode>>> myNPC;
    bool idleStartRegistered = false;
    bool smokeLoopStartRegistered = false;
    bool isTalkRegistered = false;

    static void RegisterType(const std::string& name);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine BreakOutOfIdleStart();
    engine::Routine BreakOutOfSmokeLoop();

    bool enabledOnce_ = false;
};

extern template class NPCIdleBreaks<3>;
extern template class NPCIdleBreaks<4>;

}  // namespace episodes

namespace Qv_Episode03 {
using SharkyAnimatorManipulator = episodes::NPCIdleBreaks<3>;
}
namespace Qv_Episode04 {
using LiftyWorkofskyAnimatorManipulator = episodes::NPCIdleBreaks<4>;
}
