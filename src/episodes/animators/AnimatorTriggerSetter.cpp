/*
 * Runs one endless routine per component that waits a random time, sets a randomly picked trigger
 * and starts over.
 */
#include "episodes/animators/AnimatorTriggerSetter.h"

#include "engine/Random.h"
#include "engine/TypeBuilder.h"
#include "engine/Waits.h"

namespace episodes {

template <int Episode>
void AnimatorTriggerSetter<Episode>::RegisterType(const std::string& name) {
    using S = AnimatorTriggerSetter<Episode>;
    engine::TypeRegistry::Component<S>(name)
        .Field("TriggerInterval", &S::TriggerInterval)
        .Field("PossibleTriggerParameters", &S::PossibleTriggerParameters);
}

template <int Episode>
void AnimatorTriggerSetter<Episode>::Awake() {
    _animator = engine::Ref<engine::Animator>(this->template GetComponent<engine::Animator>());
    this->StartRoutine(SetTriggers());
}

template <int Episode>
engine::Routine AnimatorTriggerSetter<Episode>::SetTriggers() {
    for (;;) {
        // The wait comes first, so no trigger is set on waking. The interval is read anew on each
        // pass, so a changed value counts from the next wait.
        co_await engine::WaitForSeconds{engine::Random::Range(TriggerInterval.x, TriggerInterval.y)};
        engine::Animator* animator = _animator.Get();
        // An empty list or a lost animator skips this pass only; the loop goes on and picks up
        // names added later.
        if (animator != nullptr && !PossibleTriggerParameters.empty()) {
            // The index must stay below the size, so this counts on the integer Range leaving out
            // its upper bound: three names give 0, 1 or 2.
            const int i = engine::Random::Range(0, static_cast<int>(PossibleTriggerParameters.size()));
            animator->SetTrigger(PossibleTriggerParameters[static_cast<std::size_t>(i)]);
        }
    }
}

template class AnimatorTriggerSetter<2>;
template class AnimatorTriggerSetter<3>;
template class AnimatorTriggerSetter<4>;

}  // namespace episodes
