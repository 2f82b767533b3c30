#pragma once

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace VTL_Episode02 {

// A fish swimming to and fro in its aquarium: two world units right, a turn, two units left, and again.
class FishAnimatorScript : public engine::Component {
public:
    engine::Ref<engine::Animation> FishSwim;
    engine::Ref<engine::Animation> FishTurn;
    engine::Ref<engine::Animation> FishIdleHorizontal;
    engine::Ref<engine::Animation> FishIdleLookingForward;
    engine::Ref<engine::Animator> MyAnimator;
    float AquariumWidth = 0.0f;
    float AquariumHeight = 0.0f;
    bool IsStartToRight = true;
    float SwimingSpeed = 1.0f;
    engine::Ref<engine::GameObject> myTransform;
    float rightSwimLength = 0.0f;
    float leftSwimLength = 0.0f;
    float upSwimLength = 0.0f;
    float downSwimLength = 0.0f;
    bool IsRightPhaseDone = false;
    bool IsLeftTurnDone = false;
    bool IsRightTurnDone = false;

    static void RegisterType();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Move(float dx);

    bool enabledOnce_ = false;
};

}  // namespace VTL_Episode02
