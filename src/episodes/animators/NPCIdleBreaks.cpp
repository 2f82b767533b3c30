/*
 * Polls the animator's state by name each frame and reacts in two ways. When the character stops
 * talking, it ends the talk animation; when the animator sits in one of two looping states, it
 * starts a routine that sets a trigger after a random wait. One flag per loop links Update and its
 * routine, so that at most one wait per loop is pending. The state and trigger names must match
 * those in the animator's controller.
 */
#include "episodes/animators/NPCIdleBreaks.h"

#include "adventure/Episode03.h"
#include "adventure/Episode04.h"
#include "engine/Random.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace episodes {

template <int Episode>
void NPCIdleBreaks<Episode>::RegisterType(const std::string& name) {
    using M = NPCIdleBreaks<Episode>;
    engine::TypeRegistry::Component<M>(name)
        .Field("BlinkIntervalMin", &M::BlinkIntervalMin)
        .Field("BlinkIntervalMax", &M::BlinkIntervalMax)
        .Field("SmokeIntervalMin", &M::SmokeIntervalMin)
        .Field("SmokeIntervalMax", &M::SmokeIntervalMax);
}

template <int Episode>
void NPCIdleBreaks<Episode>::OnEnable() {
    // The lookups run on the first enabling only; later ones keep the references found then.
    if (enabledOnce_) {
        return;
    }
    enabledOnce_ = true;
    myAnimator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    myNPC = GetGameObject()->template GetComponentInParent<adventure::FrameworkNPC<adventure::Ep<Episode>>>();
}

template <int Episode>
void NPCIdleBreaks<Episode>::Update() {
    engine::Animator* animator = myAnimator.Get();
    const auto* npc = myNPC.Get();
    if (animator == nullptr || npc == nullptr) {
        return;
    }
    const bool talking = npc->isTalking;
    // Remembers that talking was seen, so the branch below runs once, on the first frame after it
    // ends.
    if (talking && !isTalkRegistered) {
        isTalkRegistered = true;
    } else if (!talking && isTalkRegistered) {
        isTalkRegistered = false;
        // The animator may have left "talk" by itself already; then no trigger is set.
        if (animator->CurrentStateName() == "talk") {
            animator->SetTrigger("talkEnd");
        }
    }
    // Talking holds back new waits only. One that is already running still sets its trigger when
    // it ends.
    if (talking) {
        return;
    }
    const std::string& state = animator->CurrentStateName();
    if (state == "idle" && !idleStartRegistered) {
        // Raised before the routine starts; otherwise the next frame in "idle" would start a
        // second wait.
        idleStartRegistered = true;
        this->StartRoutine(BreakOutOfIdleStart());
    } else if (state == "smoke_loop" && !smokeLoopStartRegistered) {
        smokeLoopStartRegistered = true;
        this->StartRoutine(BreakOutOfSmokeLoop());
    }
}

template <int Episode>
engine::Routine NPCIdleBreaks<Episode>::BreakOutOfIdleStart() {
    co_await engine::WaitForSeconds{engine::Random::Range(BlinkIntervalMin, BlinkIntervalMax)};
    if (engine::Animator* animator = myAnimator.Get()) {
        animator->SetTrigger("idle1");
    }
    // Cleared even when the animator is gone, and only after the trigger is set, so Update can
    // start the next wait from here on.
    idleStartRegistered = false;
}

template <int Episode>
engine::Routine NPCIdleBreaks<Episode>::BreakOutOfSmokeLoop() {
    co_await engine::WaitForSeconds{engine::Random::Range(SmokeIntervalMin, SmokeIntervalMax)};
    if (engine::Animator* animator = myAnimator.Get()) {
        animator->SetTrigger("idle2");
    }
    smokeLoopStartRegistered = false;
}

template class NPCIdleBreaks<3>;
template class NPCIdleBreaks<4>;

}  // namespace episodes
