#pragma once

#include <memory>

namespace engine {

class Animator;
struct AnimatorStateInfo;

// A script attached to a state of an animator controller. The controller holds the authored copy; every
// animator that takes the controller works on copies of its own, made then (when OnEnable runs). A state's
// behaviours hear when it is entered and left, and, on each animator step it stays in, update, move and
// inverse kinematics, in that order.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    // A copy of this behaviour with the same field values.
    virtual std::unique_ptr<StateMachineBehaviour> Clone() const = 0;

    virtual void OnEnable() {}
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateMove(Animator&, const AnimatorStateInfo&, int) {}
    virtual void OnStateIK(Animator&, const AnimatorStateInfo&, int) {}
};

// Base of a concrete behaviour T: gives it its copy.
template <class T>
class StateMachineBehaviourOf : public StateMachineBehaviour {
public:
    std::unique_ptr<StateMachineBehaviour> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
