#pragma once

#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// A raindrop animation: starts after a delay (random or fixed) and then plays each loop at a new random
// speed around 1, never below MinimumAnimationSpeed.
class RaindropAnimatorScript : public engine::Component {
public:
    bool DoModifySpeed = true;
    float SpeedModifyDeltaTime = 1.0f;
    bool DoModifySpeedEachLoop = true;
    bool IsRandomStartDelay = true;
    float RandomStartDelayDelta = 1.0f;
    float FixedStartDelay = 0.0f;
    float SpeedDelta = 1.0f;
    std::string MyAnimationClipName = "hardcodedTemp";
    engine::Ref<engine::Animator> myAnimator;
    bool isAllreadyDelayed = false;
    float speedDelta = 0.0f;
    float delay = 0.0f;
    float speedModifyElapsedTime = 0.0f;
    float MinimumAnimationSpeed = 0.5f;

    static void RegisterType();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetupDelays();
    float GetAnimationLength() const;
    void ModifyAnimationSpeed();

    bool enabledOnce_ = false;
};

}  // namespace VTL_Episode02
