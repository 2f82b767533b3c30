/*
 * Hashes the parameter name once on enable, then writes a random index to the animator on each
 * state entry. OnEnable has to run before OnStateEnter, because until then the hash is the
 * placeholder -1.
 */
#include "devtools/ep01/AnimatorStateBehaviourTest.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"

namespace VTL_Episode01 {

void AnimatorStateBehaviourTest::OnEnable() {
    IdleIndexInt = engine::Animator::StringToHash("Idle_Index");
    engine::Log::Info("AnimatorStateBehaviourTest :- enabled, Idle_Index hash " +
                      engine::FormatInt(IdleIndexInt));
}

void AnimatorStateBehaviourTest::OnStateEnter(engine::Animator& animator,
                                              const engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    (void)layerIndex;
    // The upper bound is taken too.
    const int index = engine::Random::Range(MinIndex, MaxIndex + 1);
    // With the default bounds 0 and 2 the call is Range(0, 3), which yields 0, 1 or 2; the same
    // value may come up twice running.
    animator.SetInteger(IdleIndexInt, index);
    engine::Log::Info("AnimatorStateBehaviourTest :- entered " + stateInfo.name +
                      ", Idle_Index = " + engine::FormatInt(index));
}

}  // namespace VTL_Episode01
