/*
 * Declares a component template, instantiated once per episode, that fires random animator
 * triggers from a routine started in Awake. Each episode's namespace gets its own alias.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"

namespace episodes {

// Sets a random one of its animator's triggers after each random wait, for as long as it lives.
template <int Episode>
class AnimatorTriggerSetter : public engine::Component {
public:
    // Bounds of the random wait in seconds: x is the shortest, y the longest.
    engine::Vector2 TriggerInterval{2.5f, 5.0f};
    // Trigger names to pick from; a name listed twice is picked twice as often.
    std::vector<std::string> PossibleTriggerParameters;
    engine::Ref<engine::Animator> _animator;

    static void RegisterType(const std::string& name);

protected:
    void Awake() override;

private:
    engine::Routine SetTriggers();
};

// Keeps including files from instantiating the template themselves; its bodies are in the source
// file.
extern template class AnimatorTriggerSetter<2>;
extern template class AnimatorTriggerSetter<3>;
extern template class AnimatorTriggerSetter<4>;

}  // namespace episodes

namespace VTL_Episode02 {
using AnimatorTriggerSetter = episodes::AnimatorTriggerSetter<2>;
}
namespace Qv_Episode03 {
using AnimatorTriggerSetter = episodes::AnimatorTriggerSetter<3>;
}
namespace VTL_Episode04 {
using AnimatorTriggerSetter = episodes::AnimatorTriggerSetter<4>;
}
