#pragma once

#include "adventure/Episode04.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Qv_Episode04 {

// Lets the player character scratch now and then while it stands idle facing down.
class FlintAnimatorManipulator : public engine::Component {
public:
    float BlinkIntervalMin = 5.0f;
    float BlinkIntervalMax = 20.0f;
    engine::Ref<engine::Animator> myAnimator;
    engine::Ref<FrameworkPlayer> myPlayer;
    bool idleStartRegistered = false;
    bool smokeLoopStartRegistered = false;
    bool isTalkRegistered = false;
    float scratchTimer = 0.0f;
    float scratchDelta = 0.0f;

    static void RegisterType();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool IsTimeToScratchAgain();

    bool enabledOnce_ = false;
};

}  // namespace Qv_Episode04
