#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/DataAsset.h"
#include "engine/EnumRange.h"
#include "engine/EventList.h"
#include "engine/StateMachineBehaviour.h"

namespace engine {

// An animation as a state plays it: its name and length in seconds.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
};

// A state of a controller: the clip it plays and, for a clip that does not loop, the state that follows
// when the clip has played through (none: it holds its last frame); and the behaviours attached to it.
struct AnimatorState {
    std::string name;
    std::string clip;
    bool loop = true;
    std::string next;
    std::vector<std::shared_ptr<const StateMachineBehaviour>> behaviours{};
};

// How a condition tests its parameter: If and IfNot a bool, Greater and Less a float, Equals and NotEqual
// an integer (against the threshold taken as a whole number).
enum class AnimatorConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };
constexpr EnumRange<AnimatorConditionMode> EnumRangeOf(AnimatorConditionMode) {
    return {AnimatorConditionMode::If, AnimatorConditionMode::NotEqual};
}

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A move from one state (any state when from is empty) to another when its trigger (if it names one) is
// set and all its conditions hold. A transition with neither never fires; one without a trigger from any
// state does not enter the state already playing again.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> conditions{};
};

// The state machine an animator plays, authored with the game: its clips, states (the first one, or the
// default state when named, is where it starts) and transitions, tried in their order.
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

// What an animator plays on a layer: the state's name and hashes (the full path is the layer's name, ".",
// the state's name), how far through its clip (1 is once through) and the clip's length. No state: an
// empty name and hashes 0.
struct AnimatorStateInfo {
    std::string name;
    std::int32_t fullPathHash = 0;
    std::int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;

    // The state's name or its full path.
    bool IsName(std::string_view stateName) const;
};

// Plays an object's controller: states advance with the frame's scaled time times the speed (after the
// updates of the frame), set triggers and holding conditions move it along the transitions at once (no
// blend), and each entered state is announced. Headless runs show nothing; the state and parameters are what
// code and tests read. The controller has one layer, layer 0, named "Base Layer". Parameters are known by
// their name's hash, so that either form reaches the same value.
class Animator : public Component {
public:
    static constexpr std::string_view BaseLayerName = "Base Layer";

    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    // Raised with the state's name whenever a state is entered.
    EventList<std::string> onStateEntered;

    // The id of a parameter or state name; the same text always gives the same id.
    static std::int32_t StringToHash(std::string_view name);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(std::int32_t id, bool value);
    // False for a parameter never set.
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(std::int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(std::int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(std::int32_t id) const;
    void SetInteger(std::string_view name, std::int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(std::int32_t id, std::int32_t value);
    // 0 for a parameter never set.
    std::int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    std::int32_t GetInteger(std::int32_t id) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(std::int32_t id);
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(std::int32_t id) const;

    // Enters the named state from the start of its clip (also when it is already playing).
    void Play(std::string_view stateName);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Transitions take no time here, so no state is ever next: an empty info.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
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
    // The animator's own copies of the behaviours, per state of the controller in its order.
    using Behaviours = std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>;
    enum class Callback { Enter, Exit, Update, Move, IK };

    void Enter(const std::string& stateName);
    void EnterDefaultState();
    // Plays no state of the new controller yet; makes the animator's copies of its behaviours.
    void TakeController();
    bool Holds(const AnimatorTransition& transition) const;
    void Notify(Callback callback);

    std::map<std::int32_t, bool> bools_;
    std::map<std::int32_t, float> floats_;
    std::map<std::int32_t, std::int32_t> ints_;
    std::set<std::int32_t> triggers_;
    const AnimatorController* playing_ = nullptr;  // the controller the state belongs to
    std::shared_ptr<Behaviours> behaviours_;
    std::string state_;
    std::size_t stateIndex_ = 0;  // of state_ among the controller's states; past them for another name
    std::int32_t shortNameHash_ = 0;
    std::int32_t fullPathHash_ = 0;
    float stateTime_ = 0.0f;
};

}  // namespace engine
