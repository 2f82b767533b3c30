/*
 * Start turns parameter and state names into hashes, and FixedUpdate uses them to pass the input
 * axes to the animator and the body. Both receive the same axis values in a step, so the animation
 * follows the requested movement, not the distance the body really covers.
 */
#include "devtools/ep01/AnimatorTest.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace VTL_Episode01 {

void AnimatorTest::Start() {
    using engine::Animator;
    _speedY = Animator::StringToHash("Speed_Y");
    _speedX = Animator::StringToHash("Speed_X");
    _isThereSpeed = Animator::StringToHash("Is_There_Speed");
    _backToIdle = Animator::StringToHash("Back_To_Idle");
    // The hashes are appended, so entries already in the list stay and count as idle too. The
    // names carry the layer prefix because they are compared with full-path hashes.
    IdleStateNames.push_back(Animator::StringToHash("Base Layer.Idle_1"));
    IdleStateNames.push_back(Animator::StringToHash("Base Layer.Idle_2"));
    IdleStateNames.push_back(Animator::StringToHash("Base Layer.Idle_3"));
}

bool AnimatorTest::IsIdle(std::int32_t stateHash) const {
    return std::find(IdleStateNames.begin(), IdleStateNames.end(), stateHash) != IdleStateNames.end();
}

void AnimatorTest::FixedUpdate() {
    engine::Animator* animator = MyAnimator.Get();
    engine::Rigidbody2D* body = MyRigidbody.Get();
    // Both are set in the scene; a scene without them has nothing to drive.
    if (animator == nullptr || body == nullptr) {
        return;
    }
    const float h = engine::Input::GetAxisRaw("Horizontal");
    const float v = engine::Input::GetAxisRaw("Vertical");
    animator->SetFloat(_speedY, v);
    animator->SetFloat(_speedX, h);
    const auto step = static_cast<float>(engine::Time::FixedDeltaTime());
    // Scaling by the fixed step makes Speed units per second: axis 1, Speed 2 and a step of 0.02
    // move the body 0.04.
    body->MovePosition(body->Position() + engine::Vector2{h, v} * (Speed * step));
    // This comes after the speeds and the position are written, so standing still also resets both
    // speed parameters to zero.
    if (h == 0.0f && v == 0.0f) {
        animator->SetBool(_isThereSpeed, false);
        return;
    }
    animator->SetBool(_isThereSpeed, true);
    // The next state is checked as well as the current one, so a transition already heading into
    // idle sets the trigger before it has finished.
    if (IsIdle(animator->GetNextAnimatorStateInfo(0).fullPathHash) ||
        IsIdle(animator->GetCurrentAnimatorStateInfo(0).fullPathHash)) {
        engine::Log::Info("Next state is idle");
        animator->SetTrigger(_backToIdle);
    }
}

}  // namespace VTL_Episode01
