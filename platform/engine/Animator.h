#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/DataAsset.h"
#include "engine/EventList.h"

namespace engine {

// An animation as a state plays it: its name and length in seconds.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
};

// A state of a controller: the clip it plays and, for a clip that does not loop, the state that follows
// when the clip has played through (none: it holds its last frame).
struct AnimatorState {
    std::string name;
    std::string clip;
    bool loop = true;
    std::string next;
};

// A move from one state (any state when from is empty) to another when a trigger is set.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
};

// The state machine an animator plays, authored with the game: its clips, states (the first one, or the
// default state when named, is where it starts) and trigger transitions.
class AnimatorController : public DataAsset {
public:
    std::vector<AnimationClip> animationClips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;

    const AnimatorState* FindState(std::string_view name) const;
    // 0 for a clip the controller does not hold.
    float ClipLength(std::string_view clip) const;
};

// What an animator plays on a layer: the state's name, how far through its clip (1 is once through) and
// the clip's length.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Plays an object's controller: states advance with the frame's scaled time times the speed (after the
// updates of the frame), set triggers move it along the transitions, and each entered state is announced.
// Headless runs show nothing; the state and parameters are what code and tests read. The controller has
// one layer, layer 0.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    // Raised with the state's name whenever a state is entered.
    EventList<std::string> onStateEntered;

    void SetBool(std::string_view name, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Enters the named state from the start of its clip (also when it is already playing).
    void Play(std::string_view stateName);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const std::string& CurrentStateName() const { return state_; }
    // The animator never records or plays back a recording here, so there is no playback to leave.
    void StopPlayback() {}
    // Swaps the controller; the animator starts again from the new controller's first state.
    void SetController(std::shared_ptr<AnimatorController> controller);
    // The clips of the current controller; none without one.
    std::vector<AnimationClip> AnimationClips() const;
    // Advances the current state by seconds of animation time (the frame step uses the scaled time).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Enter(const std::string& stateName);
    void EnterDefaultState();

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::set<std::string, std::less<>> triggers_;
    const AnimatorController* playing_ = nullptr;  // the controller the state belongs to
    std::string state_;
    float stateTime_ = 0.0f;
};

}  // namespace engine
